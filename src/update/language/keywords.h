#pragma once

#include <cstdint>
#include <string_view>

#include "zar/cld.h"

// The keywords that name the fields of each object: the qualifiers of ADD, and what may stand
// inside VERIFY and REPLACE. Each has the length of its shortest abbreviation, which no other
// keyword of its list shares, so their order does not matter.
namespace zar::update::keywords {

inline constexpr uint8_t kRequired = CLD_REQUIRED;
inline constexpr uint8_t kList = CLD_LIST;
inline constexpr uint32_t kText = CLD_TEXT;
inline constexpr uint32_t kQuoted = CLD_QUOTED_TEXT;
inline constexpr uint32_t kNumber = CLD_NUMERIC;
inline constexpr uint32_t kUpper = CLD_UPPER_CASE;

// clang-format off
inline constexpr cld_kw kVolumeFields[] = {
    {"BLKCNT",    2, 0,         kNumber},
    {"BTHDATE",   2, 0,         kUpper},
    {"CLNCNT",    4, 0,         kNumber},
    {"CLNDATE",   4, 0,         kUpper},
    {"CLNUSE",    4, 0,         kNumber},
    {"CONTAINER", 4, 0,         kQuoted},
    {"DENSITY",   1, 0,         kQuoted},
    {"EFSTVOL",   2, 0,         kQuoted},
    {"EVOLSEQ",   2, 0,         kQuoted},
    {"FBADTAP",   2, 0,         kQuoted},
    {"FCLEAN",    2, 0,         kQuoted},
    {"FERASE",    3, 0,         kQuoted},
    {"FEZAR",     3, 0,         kQuoted},
    {"FILE17",    2, 0,         kQuoted},
    {"FSERVICE",  3, 0,         kQuoted},
    {"FSTVOL",    3, 0,         kQuoted},
    {"LDEVTYPE",  2, 0,         kQuoted},
    {"LOCATION",  4, 0,         kQuoted},
    {"LOCDATE",   4, 0,         kUpper},
    {"LOCTIME",   4, 0,         kQuoted},
    {"LUNIT",     2, 0,         kQuoted},
    {"MEDIA",     1, kRequired, kQuoted},
    {"PRERRC",    6, 0,         kNumber},
    {"PRERRI",    6, 0,         kNumber},
    {"PWERRC",    6, 0,         kNumber},
    {"PWERRI",    6, 0,         kNumber},
    {"SLOT",      2, 0,         kQuoted},
    {"SRVCDESC",  2, 0,         kQuoted},
    {"TRERRC",    6, 0,         kNumber},
    {"TRERRI",    6, 0,         kNumber},
    {"TWERRC",    6, 0,         kNumber},
    {"TWERRI",    6, 0,         kNumber},
    {"USECNT",    1, 0,         kNumber},
    {"VENDOR",    2, 0,         kQuoted},
    {"VOLSER",    6, kRequired | kList, kQuoted},
    {"VOLSEQ",    6, 0,         kNumber},
};

inline constexpr cld_kw kVolsetFields[] = {
    {"CDATE",     2, 0,         kUpper},
    {"CTIME",     2, 0,         kQuoted},
    {"EDMID",     2, 0,         kQuoted},
    {"EXPDT",     2, 0,         kUpper},
    {"EEXPDT",    2, 0,         kUpper},
    {"FABORT",    2, 0,         kQuoted},
    {"FILECNT",   2, 0,         kNumber},
    {"FMOUNT",    2, 0,         kQuoted},
    {"FOPEN",     2, 0,         kQuoted},
    {"FSCRATCH",  3, 0,         kQuoted},
    {"FSTVOL",    3, 0,         kQuoted},
    {"FTEMP",     2, 0,         kQuoted},
    {"LBLTYPE",   2, 0,         kQuoted},
    {"LDATE",     2, 0,         kUpper},
    {"LUSERID",   2, 0,         kQuoted},
    {"PROTGRP",   5, 0,         kQuoted},
    {"PROTOWN",   5, 0,         kQuoted},
    {"PROTSYS",   5, 0,         kQuoted},
    {"PROTWLD",   5, 0,         kQuoted},
    {"VOLCNT",    2, 0,         kNumber},
};

inline constexpr cld_kw kFileFields[] = {
    {"ACCT",      1, 0,         kQuoted},
    {"BLKCNT",    4, 0,         kNumber},
    {"BLKSIZE",   4, 0,         kNumber},
    {"CDATE",     3, kRequired, kUpper},
    {"CDEVTYPE",  3, 0,         kQuoted},
    {"CGROUP",    2, 0,         kNumber},
    {"CJOB",      2, 0,         kQuoted},
    {"CNODE",     2, 0,         kQuoted},
    {"COPSYS",    3, kRequired, kQuoted},
    {"CPROGRAM",  2, 0,         kQuoted},
    {"CSTEP",     2, 0,         kQuoted},
    {"CTIME",     2, 0,         kQuoted},
    {"CUIC",      3, 0,         kQuoted},
    {"CUNIT",     3, 0,         kQuoted},
    {"CUSERID",   3, 0,         kQuoted},
    {"EXPDT",     5, kRequired, kUpper},
    {"EXPDTORG",  6, 0,         kQuoted},
    {"FACCESS",   2, 0,         kQuoted},
    {"FCATLG",    2, 0,         kQuoted},
    {"FILENAME",  4, kRequired, kQuoted},
    {"FILSEQ",    4, kRequired, kNumber},
    {"FOPEN",     2, 0,         kQuoted},
    {"FSTVOL",    2, kRequired, kQuoted},
    {"LDATE",     3, 0,         kUpper},
    {"LDEVTYPE",  3, 0,         kQuoted},
    {"LJOB",      2, 0,         kQuoted},
    {"LNODE",     2, 0,         kQuoted},
    {"LOPSYS",    3, 0,         kQuoted},
    {"LRECL",     2, 0,         kNumber},
    {"LTIME",     2, 0,         kQuoted},
    {"LUNIT",     3, 0,         kQuoted},
    {"LUSERID",   3, 0,         kQuoted},
    {"RECFM",     1, 0,         kQuoted},
    {"VOLCNT",    4, kRequired, kNumber},
    {"VOLSER",    4, kRequired, kQuoted},
};

// These may be verified and not replaced.
inline constexpr cld_kw kAuditFields[] = {
    {"AUCODE",    3, 0,         kQuoted},
    {"AUDATE",    3, 0,         kUpper},
    {"AUNODE",    3, 0,         kQuoted},
    {"AUOPSYS",   3, 0,         kQuoted},
    {"AUPGMID",   3, 0,         kQuoted},
    {"AUTIME",    3, 0,         kQuoted},
    {"AUUSERID",  3, 0,         kQuoted},
};
// clang-format on

// The fields whose values, inside VERIFY, the parser passes on as they were typed.
inline constexpr std::string_view kVolumeUnedited[] = {"AUDATE", "BTHDATE", "CLNDATE", "CLNUSE",
                                                       "LOCDATE"};
inline constexpr std::string_view kVolsetUnedited[] = {"FILECNT", "VOLCNT"};
inline constexpr std::string_view kFileUnedited[] = {"FILSEQ"};

}  // namespace zar::update::keywords
