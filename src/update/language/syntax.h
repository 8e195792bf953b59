#pragma once

#include <span>
#include <string_view>

#include "update/language/keywords.h"

// The update commands, and the qualifiers that each takes.
namespace zar::update::keywords {

struct Object {
  cld_kw word;
  std::span<const cld_kw> fields;
  std::span<const std::string_view> unedited_in_verify;
};

inline constexpr Object kFile = {{"FILE", 1, 0, kQuoted}, kFileFields, kFileUnedited};
inline constexpr Object kOptions = {{"OPTIONS", 1, 0, kQuoted}};
inline constexpr Object kVolset = {{"VOLSET", 4, 0, kQuoted}, kVolsetFields, kVolsetUnedited};
inline constexpr Object kVolume = {{"VOLUME", 4, 0, kQuoted}, kVolumeFields, kVolumeUnedited};

// Each takes what those before it take as well.
enum class Common { kNone, kConfirmAndLog, kVerify, kReplace };

struct Syntax {
  std::string_view verb;
  const Object& object;
  Common common;
  std::span<const cld_kw> qualifiers;
};

inline constexpr cld_kw kVolsers = {"VOLSER", 2, kRequired | kList, kText};
inline constexpr cld_kw kQuotedVolsers = {"VOLSER", 2, kRequired | kList, kQuoted};
inline constexpr cld_kw kFstvol = {"FSTVOL", 2, kRequired, kQuoted};
inline constexpr cld_kw kFilseq = {"FILSEQ", 4, kRequired, kNumber};
inline constexpr cld_kw kFilename = {"FILENAME", 4, 0, kQuoted};
inline constexpr cld_kw kDays = {"DAYS", 1, 0, kNumber};
inline constexpr cld_kw kExpdt = {"EXPDT", 5, 0, kUpper};
inline constexpr cld_kw kDetail = {"DETAIL", 1, 0, kQuoted};

inline constexpr cld_kw kVolumeKey[] = {kVolsers};
inline constexpr cld_kw kQuotedVolumeKey[] = {kQuotedVolsers};
inline constexpr cld_kw kVolsetKey[] = {kFstvol};
inline constexpr cld_kw kFileKey[] = {kFstvol, kFilseq};
inline constexpr cld_kw kVolsetPeriod[] = {kFstvol, kDays, kExpdt};
inline constexpr cld_kw kFilePeriod[] = {kFstvol, kFilseq, kDays, kExpdt};
inline constexpr cld_kw kCheckout[] = {kVolsers, {"LOCATION", 4, kRequired, kQuoted}};
inline constexpr cld_kw kScratch[] = {kFstvol, kFilename};
inline constexpr cld_kw kShowVolset[] = {kFstvol, kDetail};
inline constexpr cld_kw kShowVolume[] = {{"VOLSER", 2, kRequired, kQuoted}, kDetail};
inline constexpr cld_kw kShowFile[] = {
    {"FSTVOL", 2, 0, kQuoted}, {"FILSEQ", 4, 0, kNumber}, kFilename, kDetail};

// clang-format off
inline constexpr cld_kw kCreate[] = {
    kQuotedVolsers,
    {"DENSITY",  1, 0,         kQuoted},
    {"FSERVICE", 3, 0,         kQuoted},
    {"LBLTYPE",  2, 0,         kQuoted},
    {"MEDIA",    1, kRequired, kQuoted},
    {"VENDOR",   2, 0,         kQuoted},
};

inline constexpr Syntax kCommands[] = {
    {"ACTIVATE",   kVolume,  Common::kVerify,        kVolumeKey},
    {"ADD",        kFile,    Common::kConfirmAndLog, kFileFields},
    {"ADD",        kVolset,  Common::kConfirmAndLog, kVolsetFields},
    {"ADD",        kVolume,  Common::kConfirmAndLog, kVolumeFields},
    {"CHECKIN",    kVolume,  Common::kVerify,        kVolumeKey},
    {"CHECKOUT",   kVolume,  Common::kVerify,        kCheckout},
    {"CLEAN",      kVolume,  Common::kVerify,        kVolumeKey},
    {"CREATE",     kVolume,  Common::kConfirmAndLog, kCreate},
    {"DEACTIVATE", kVolume,  Common::kVerify,        kVolumeKey},
    {"DELETE",     kFile,    Common::kVerify,        kFileKey},
    {"DELETE",     kVolset,  Common::kVerify,        kVolsetKey},
    {"DELETE",     kVolume,  Common::kVerify,        kQuotedVolumeKey},
    {"ERASE",      kVolume,  Common::kVerify,        kVolumeKey},
    {"EXPIRE",     kFile,    Common::kVerify,        kFileKey},
    {"EXPIRE",     kVolset,  Common::kVerify,        kVolsetKey},
    {"EXTEND",     kFile,    Common::kVerify,        kFilePeriod},
    {"EXTEND",     kVolset,  Common::kVerify,        kVolsetPeriod},
    {"REMOVE",     kVolume,  Common::kVerify,        kVolumeKey},
    {"RETAIN",     kFile,    Common::kVerify,        kFilePeriod},
    {"RETAIN",     kVolset,  Common::kVerify,        kVolsetPeriod},
    {"SCRATCH",    kVolset,  Common::kVerify,        kScratch},
    {"SHOW",       kFile,    Common::kNone,          kShowFile},
    {"SHOW",       kOptions, Common::kNone,          {}},
    {"SHOW",       kVolset,  Common::kNone,          kShowVolset},
    {"SHOW",       kVolume,  Common::kNone,          kShowVolume},
    {"UPDATE",     kFile,    Common::kReplace,       kFileKey},
    {"UPDATE",     kVolset,  Common::kReplace,       kVolsetKey},
    {"UPDATE",     kVolume,  Common::kReplace,       kQuotedVolumeKey},
};

inline constexpr fcmd_row kVerbs[] = {
    {"ACTIVATE", 0}, {"ADD", 1},     {"CHECKIN", 2},    {"CHECKOUT", 3},
    {"CLEAN", 4},    {"CREATE", 5},  {"DEACTIVATE", 6}, {"DELETE", 7},
    {"ERASE", 8},    {"EXIT", 9},    {"EXPIRE", 10},    {"EXTEND", 11},
    {"REMOVE", 12},  {"RETAIN", 13}, {"SCRATCH", 14},   {"SHOW", 15},
    {"UPDATE", 16},
};
// clang-format on

}  // namespace zar::update::keywords
