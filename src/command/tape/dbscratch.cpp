#include "command/tape/definitions.h"

namespace zar::cli::tape {
namespace {

enum Slot : int16_t { kClean, kReplace, kAction };

// clang-format off
constexpr cld_kw dbscr_quals[] = {
    {"ADD",      1, CLD_REQUIRED,  CLD_NUMERIC},
    {"CDAY",     2, kOptional,     CLD_NO_VALUE},
    {"CJOB",     2, kOptional,     CLD_NO_VALUE},
    {"CLEAN",    2, kRequiredList, CLD_KEYWORD, kClean},
    {"CUSER",    2, kOptional,     CLD_NO_VALUE},
    {"DATE",     1, CLD_REQUIRED,  CLD_TEXT},
    {"EXTEND",   1, kOptional,     CLD_NO_VALUE},
    {"FILE",     2, CLD_REQUIRED,  CLD_TEXT},
    {"FORECAST", 2, kOptional,     CLD_NO_VALUE},
    {"LDATE",    2, kOptional,     CLD_NO_VALUE},
    {"LIST",     2, kOptional,     CLD_NO_VALUE},
    {"RANGE",    2, CLD_REQUIRED,  CLD_NUMERIC},
    {"RCYCDAYS", 2, CLD_REQUIRED,  CLD_NUMERIC},
    {"RELIST",   3, kOptional,     CLD_NO_VALUE},
    {"REPLACE",  4, kRequiredList, CLD_KEYWORD, kReplace},
    {"REPORT",   4, kRequiredList, CLD_KEYWORD, kAction},
    {"RESET",    3, kOptional,     CLD_NO_VALUE},
    {"STATUS",   1, kOptional,     CLD_NO_VALUE},
    {"TEST",     1, kOptional,     CLD_NO_VALUE},
    {"TRACE",    2, kOptional,     CLD_NO_VALUE},
    {"USER",     1, CLD_REQUIRED,  CLD_TEXT},
    {"WORKSET",  1, kRequiredList, CLD_KEYWORD, kAction},
};

constexpr cld_kw kCleanLimits[] = {
    {"RDERR",    1, CLD_REQUIRED,  CLD_NUMERIC},
    {"TIME",     1, CLD_REQUIRED,  CLD_NUMERIC},
    {"USECNT",   1, CLD_REQUIRED,  CLD_NUMERIC},
    {"WRERR",    1, CLD_REQUIRED,  CLD_NUMERIC},
};

constexpr cld_kw kReplaceLimits[] = {
    {"AGE",      1, CLD_REQUIRED,  CLD_NUMERIC},
    {"ERROR",    1, CLD_REQUIRED,  CLD_NUMERIC},
};

constexpr const cld_dalist* dbscr_disallows = kRules<
    AtMostOne<"LIST", "RELIST", "EXTEND", "RESET", "STATUS">,
    NoneOf<"LIST", "RELIST", "EXTEND", "RESET", "STATUS">,
    NotWith<"WORKSET", AnyOf<"TEST", "FORECAST">>>;
// clang-format on

constexpr cld_kw kActions[] = {{"CLEAN", 1}, {"ERASE", 1}, {"PULL", 1}, {"REPLACE", 1}};
constexpr cld_kwdesc dbscr_qtypes[] = {keyword_list(kCleanLimits), keyword_list(kReplaceLimits),
                                       keyword_list(kActions)};
constexpr cld_prompt kPrompts[] = {"ENTER COMMAND > "};
constexpr PlainVerb kVerb({"DBSCRATCH"}, indexed_keyword_list<dbscr_quals>(dbscr_qtypes));

}  // namespace

constexpr cld_cmd kDbscratch = kVerb.command(dbscr_disallows, kPrompts);

}  // namespace zar::cli::tape
