#include "command/tape/definitions.h"

namespace zar::cli::tape {
namespace {

enum Slot : int16_t { kYesOrNo, kDataCheck, kOverride };

// clang-format off
constexpr cld_kw mount_quals[] = {
    {"ALLOC",           2, kOptional,     CLD_NO_VALUE},
    {"ASSIST",          2, kSwitch,       CLD_KEYWORD, kYesOrNo},
    {"AUTOMATIC",       2, kSwitch,       CLD_KEYWORD, kYesOrNo},
    {"BLOCKSIZE",       2, CLD_REQUIRED,  CLD_NUMERIC},
    {"BY_OWNER",        2, CLD_REQUIRED,  CLD_TEXT},
    {"CACHE",           2, kOptional,     CLD_NO_VALUE},
    {"COMMENT",         2, CLD_REQUIRED,  CLD_TEXT},
    {"DATA_CHECK",      2, CLD_REQUIRED,  CLD_KEYWORD, kDataCheck},
    {"DENSITY",         2, CLD_REQUIRED,  CLD_TEXT},
    {"ERASE",           1, kOptional,     CLD_NO_VALUE},
    {"FILE",            2, CLD_REQUIRED,  CLD_TEXT},
    {"FOREIGN",         2, kOptional,     CLD_NO_VALUE},
    {"GENERIC",         2, kOptional,     CLD_NO_VALUE},
    {"GUMLABEL",        2, kSwitch,       CLD_KEYWORD, kYesOrNo},
    {"HDR3",            1, kSwitch,       CLD_KEYWORD, kYesOrNo},
    {"INIT",            1, kOptional,     CLD_NO_VALUE},
    {"LABEL",           2, kSwitch,       CLD_KEYWORD, kYesOrNo},
    {"LOGICAL",         2, CLD_REQUIRED,  CLD_TEXT},
    {"MEDIA_FORMAT",    3, CLD_REQUIRED,  CLD_TEXT},
    {"MESSAGE",         3, kOptional,     CLD_NO_VALUE},
    {"MULTI_VOLUME",    3, kOptional,     CLD_NO_VALUE},
    {"OWNER_UIC",       2, kRequiredList, CLD_TEXT},
    {"OVERRIDE",        2, kRequiredList, CLD_KEYWORD, kOverride},
    {"POOLID",          2, CLD_REQUIRED,  CLD_TEXT},
    {"PROTECTION",      2, kRequiredList, CLD_TEXT},
    {"RECORDSIZE",      3, CLD_REQUIRED,  CLD_NUMERIC},
    {"RESIDENT",        3, kOptional,     CLD_NO_VALUE},
    {"RETENTION",       3, CLD_REQUIRED,  CLD_NUMERIC},
    {"SCRATCH",         2, kOptional,     CLD_NO_VALUE},
    {"SPMSG",           2, CLD_REQUIRED,  CLD_QUOTED_TEXT},
    {"TAPE_EXPIRATION", 2, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"TRACE",           2, kOptional,     CLD_NO_VALUE},
    {"UNLOAD",          1, kOptional,     CLD_NO_VALUE},
    {"VOLUME",          1, kRequiredList, CLD_TEXT},
    {"WRITE",           1, kSwitch,       CLD_KEYWORD, kYesOrNo},
};

constexpr cld_kw kOverrides[] = {
    {"ACCESSIBILITY",     1},
    {"EXPIRATION",        1},
    {"IDENTIFICATION",    1},
    {"LOCK",              1},
    {"OWNER_IDENTIFIER",  1},
    {"SETID",             2},
    {"SHADOW_MEMBERSHIP", 2},
};

constexpr cld_parm kParameters[] = {
    kVerbParameter,
    {"DEVICE", CLD_PROMPT | CLD_LIST, CLD_TEXT, 1},
    {"SERNO",  CLD_LIST,              CLD_TEXT, 2},
    {"LNAME",  kOptional,             CLD_TEXT, 3},
};
// clang-format on

constexpr cld_kw kDataChecks[] = {{"READ", 1}, {"WRITE", 1}};
constexpr cld_kwdesc mount_qtypes[] = {keyword_list(kNoYes), keyword_list(kDataChecks),
                                       keyword_list(kOverrides)};
constexpr cld_kwdesc kQualifiers = indexed_keyword_list<mount_quals>(mount_qtypes);
constexpr cld_parmdesc kLists[std::size(kParameters)] = {{.qualifiers = &kQualifiers}};
constexpr cld_prompt kPrompts[] = {"ENTER COMMAND > ", "ENTER DEVICE > ", "", ""};
constexpr cld_verb kVerb = {"MOUNT", count_of(kParameters)};

// clang-format off
constexpr const cld_dalist* mnt_disallows = kRules<
    AtMostOne<"POOLID", "SCRATCH", "SERNO", "VOLUME">,
    AtMostOne<"LNAME", "LOGICAL">,
    NotWith<"RESIDENT",     NoneOf<"FILE", "POOLID", "SCRATCH", "SERNO", "VOLUME">>,
    NotWith<"NOWRITE",      AnyOf<"ERASE", "POOLID", "SCRATCH">>,
    NotWith<"FILE",         AnyOf<"ERASE", "WRITE">>,
    NotWith<"INIT",         AnyOf<"FILE", "NOWRITE">>,
    NotWith<"BY_OWNER",     NoneOf<"FILE">>,
    NotWith<"MULTI_VOLUME", NoneOf<"FOREIGN">>>;
// clang-format on

}  // namespace

constexpr cld_cmd kMount = {.verb = &kVerb,
                            .parms = kParameters,
                            .parmdescs = kLists,
                            .prompts = kPrompts,
                            .disallows = mnt_disallows};

}  // namespace zar::cli::tape
