#include "command/tape/definitions.h"

namespace zar::cli::tape {
namespace {

enum Slot : int16_t { kConfirm, kDsql, kLog };

// clang-format off
constexpr cld_kw maint_quals[] = {
    {"CONFIRM", 2, kSwitch,      CLD_KEYWORD, kConfirm},
    {"DATEFMT", 2, CLD_REQUIRED, CLD_UPPER_CASE},
    {"DSQL",    2, CLD_DEFAULT,  CLD_KEYWORD, kDsql},
    {"LOG",     3, kSwitch,      CLD_KEYWORD, kLog},
    {"PROFILE", 1, CLD_REQUIRED, CLD_TEXT},
    {"TEST",    1, kOptional,    CLD_TEXT},
};

constexpr cld_kw kLogModes[] = {
    {"ALL",      1, kOptional, CLD_NO_VALUE},
    {"FAILED",   1, kOptional, CLD_NO_VALUE},
    {"N",        1, kOptional, CLD_NO_VALUE},
    {"SELECTED", 1, kOptional, CLD_NO_VALUE},
};
// clang-format on

constexpr cld_kwdesc kValueLists[] = {keyword_list(kNoYes), keyword_list(kTraceModes),
                                      keyword_list(kLogModes)};
constexpr cld_text kDefaults[] = {"Y", "Y", "ALL"};
constexpr cld_kwdesc kQualifiers = keyword_list(maint_quals, kValueLists, kDefaults);

constexpr cld_parm kMaintParameters[] = {{"INTERUPD", CLD_PROMPT, CLD_TEXT, 0},
                                         {"REST_OF_LINE", kOptional, CLD_REST_OF_LINE}};
constexpr cld_parmdesc kMaintLists[] = {{.qualifiers = &kQualifiers}, {}};

constexpr cld_parm kUpdateParameters[] = {kVerbParameter,
                                          {"REST_OF_LINE", CLD_PROMPT, CLD_REST_OF_LINE, 1}};
constexpr cld_parmdesc kUpdateLists[std::size(kUpdateParameters)] = {};

constexpr cld_verb kVerb = {"MAINT", count_of(kMaintParameters)};
static_assert(std::size(kUpdateParameters) == std::size(kMaintParameters));

}  // namespace

constexpr cld_cmd kMaint = {&kVerb, kMaintParameters, kMaintLists, nullptr, kObjectPrompts};
constexpr cld_cmd kUpdateVerb = {&kVerb, kUpdateParameters, kUpdateLists, nullptr, kObjectPrompts};

}  // namespace zar::cli::tape
