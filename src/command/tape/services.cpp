#include "command/tape/definitions.h"

// The verbs that start and stop the tape services, and LABEL.
namespace zar::cli::tape {
namespace {

// One index selects both a row's value list and its default, so LOG has the first default.
constexpr cld_kwdesc kLogValues[] = {keyword_list(kNoYes)};
constexpr cld_text kClientDefaults[] = {"ZARCLIENT.LOG", "16"};
constexpr cld_text kServerDefaults[] = {"0S", "ZARSERVER.LOG", "20", "1"};
constexpr cld_text kTaperDefaults[] = {"STDOUT"};

// clang-format off
constexpr cld_kw client_quals[] = {
    {"BRIEF",       1, kOptional,     CLD_NO_VALUE},
    {"DATEFMT",     1, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"LABEL",       2, CLD_REQUIRED,  CLD_TEXT},
    {"LINES",       2, CLD_REQUIRED,  CLD_NUMERIC},
    {"LOG",         2, kSwitch,       CLD_KEYWORD, 0},
    {"OUT",         1, kSwitch,       CLD_TEXT,    0},
    {"MAXCONTEXTS", 1, CLD_DEFAULT,   CLD_NUMERIC, 1},
    {"SERVER",      1, CLD_REQUIRED,  CLD_TEXT},
};

constexpr cld_kw server_quals[] = {
    {"BRIEF",       1, kOptional,     CLD_TEXT},
    {"DATEFMT",     1, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"INITWAIT",    1, CLD_DEFAULT,   CLD_TEXT,    0},
    {"LOG",         1, kSwitch,       CLD_KEYWORD, 0},
    {"NODE",        3, CLD_REQUIRED,  CLD_TEXT},
    {"OUT",         1, kSwitch,       CLD_TEXT,    1},
    {"MAXCLIENTS",  1, CLD_DEFAULT,   CLD_NUMERIC, 2},
    {"THREADS",     1, CLD_DEFAULT,   CLD_NUMERIC, 3},
};

constexpr cld_kw taper_quals[] = {
    {"DATEFMT",     1, CLD_REQUIRED,  CLD_UPPER_CASE},
    {"LOG",         1, kSwitch,       CLD_TEXT,    0},
    {"TRACE",       1, CLD_NEGATABLE, CLD_NO_VALUE},
};

constexpr cld_kw label_quals[] = {
    {"NODE",        1, CLD_REQUIRED,  CLD_TEXT},
    {"LINES",       1, CLD_REQUIRED,  CLD_NUMERIC},
};
// clang-format on

constexpr PlainVerb kClientVerb({"CLIENT"},
                                keyword_list(client_quals, kLogValues, kClientDefaults));
constexpr PlainVerb kServerVerb({"SERVER"},
                                keyword_list(server_quals, kLogValues, kServerDefaults));
constexpr PlainVerb kLabelVerb({"LABEL"}, keyword_list(label_quals));

constexpr cld_parm kParameters[] = {kVerbParameter, {"OBJECT", CLD_PROMPT, CLD_REST_OF_LINE, 1}};

constexpr cld_verb kShutdownVerb = {"SHUTDOWN", count_of(kParameters)};
constexpr cld_parmdesc kShutdownLists[std::size(kParameters)] = {};

constexpr cld_verb kTaperVerb = {"TAPER", count_of(kParameters)};
constexpr cld_kwdesc kTaperQualifiers = keyword_list(taper_quals, nullptr, kTaperDefaults);
constexpr cld_parmdesc kTaperLists[] = {{.qualifiers = &kTaperQualifiers}, {}};

}  // namespace

constexpr cld_cmd kClient = kClientVerb.command();
constexpr cld_cmd kServer = kServerVerb.command();
constexpr cld_cmd kLabel = kLabelVerb.command(kRules<NoneOf<"NODE">>);
constexpr cld_cmd kShutdown = {&kShutdownVerb, kParameters, kShutdownLists, nullptr,
                               kObjectPrompts};
constexpr cld_cmd kTaper = {&kTaperVerb, kParameters, kTaperLists, nullptr, kObjectPrompts};

}  // namespace zar::cli::tape
