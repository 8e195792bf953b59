#include "command/tape/definitions.h"

namespace zar::cli::tape {
namespace {

enum Slot : int16_t { kYesOrNo, kMixexp, kRoption };

// clang-format off
constexpr cld_kw set_quals[] = {
    {"ABE",      1, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"CDAY",     2, CLD_NEGATABLE, CLD_KEYWORD, kYesOrNo},
    {"CJOB",     2, CLD_NEGATABLE, CLD_KEYWORD, kYesOrNo},
    {"COMPANY",  2, CLD_REQUIRED,  CLD_TEXT},
    {"CUSER",    2, CLD_NEGATABLE, CLD_KEYWORD, kYesOrNo},
    {"DATEFMT",  2, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"DCHG",     1, CLD_NEGATABLE, CLD_KEYWORD, kYesOrNo},
    {"GUMLABEL", 1, CLD_NEGATABLE, CLD_KEYWORD, kYesOrNo},
    {"KEYTAPE",  1, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"LCHG",     1, CLD_NEGATABLE, CLD_KEYWORD, kYesOrNo},
    {"MIXEXP",   1, CLD_REQUIRED,  CLD_KEYWORD, kMixexp},
    {"RCYCDAYS", 2, CLD_REQUIRED,  CLD_NUMERIC},
    {"ROPTION",  2, kRequiredList, CLD_KEYWORD, kRoption},
    {"RPERIOD",  2, CLD_REQUIRED,  CLD_UPPER_CASE},
};
// clang-format on

constexpr cld_kw kMixexpValues[] = {{"L", 1}, {"W", 1}, {"D", 1}};
constexpr cld_kw kRoptionValues[] = {{"DCL", 1}, {"RMS", 2}, {"RULE", 2}};
constexpr cld_kwdesc kValueLists[] = {keyword_list(kNoYes), keyword_list(kMixexpValues),
                                      keyword_list(kRoptionValues)};

constexpr cld_kw kObjectRows[] = {{"OPTIONS", 1}};
constexpr cld_kwdesc kObjects = keyword_list(kObjectRows);
constexpr cld_kwdesc kQualifiers[] = {keyword_list(set_quals, kValueLists)};

constexpr cld_parm kParameters[] = {kVerbParameter, {"WHAT", CLD_PROMPT, CLD_KEYWORD, 1}};
constexpr cld_parmdesc kLists[] = {{}, {.values = &kObjects, .qualifiers = kQualifiers}};
constexpr cld_prompt kPrompts[] = {"ENTER COMMAND > ", "WHAT ? > "};
constexpr cld_verb kVerb = {"SET", count_of(kParameters)};

}  // namespace

constexpr cld_cmd kSet = {&kVerb, kParameters, kLists, nullptr, kPrompts};

}  // namespace zar::cli::tape
