#include <gmock/gmock.h>

#include "command/descriptors.h"
#include "command/rows.h"
#include "command/rules.h"
#include "command/tree.h"
#include "tests/command/parsing.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

using namespace cli;

// DO OBJECT [qualifiers] [COUNT [NAMES [PLACE]]]
extern const cld_kwdesc kValueLists[2];

constexpr cld_text kDefaults[] = {"Y", "N", "7"};

// clang-format off
constexpr cld_kw kFields[] = {
    {"VOLSER",  4, CLD_REQUIRED | CLD_LIST,     CLD_TEXT},
    {"DATE",    1, 0,                           CLD_UPPER_CASE},
    {"FLAG",    1, 0,                           CLD_NO_VALUE},
    {"SIZE",    1, CLD_DEFAULT,                 CLD_NUMERIC, 2},
    {"KEEP",    1, CLD_DEFAULT | CLD_NEGATABLE, CLD_TEXT,    1},
    {"AGAIN",   1, 0,                           CLD_KEYWORD, 1},
};
constexpr cld_kw kQualifierRows[] = {
    {"CONFIRM", 2, CLD_DEFAULT | CLD_NEGATABLE, CLD_KEYWORD, 0},
    {"COMMENT", 2, 0,                           CLD_TEXT},
    {"DAYS",    9, CLD_REQUIRED,                CLD_NUMERIC},
    {"QUOTED",  1, CLD_LIST,                    CLD_QUOTED_TEXT},
    {"TEST",    1, 0,                           CLD_NO_VALUE},
    {"VERIFY",  2, CLD_REQUIRED | CLD_LIST | CLD_NEGATABLE, CLD_KEYWORD, 1},
    {"VOLSER",  2, CLD_REQUIRED | CLD_LIST,     CLD_TEXT},
};
constexpr cld_parm kParameters[] = {
    {"VERB",   CLD_PROMPT,               CLD_TEXT,       0},
    {"OBJECT", CLD_PROMPT,               CLD_KEYWORD,    1},
    {"COUNT",  CLD_PROMPT | CLD_DEFAULT, CLD_NUMERIC,    2},
    {"NAMES",  CLD_LIST,                 CLD_TEXT},
    {"PLACE",  0,                        CLD_UPPER_CASE},
};
// clang-format on

constexpr cld_kw kNoYes[] = {{"N", 1}, {"Y", 1}};
constexpr cld_kwdesc kValueLists[] = {keyword_list(kNoYes),
                                      keyword_list(kFields, kValueLists, kDefaults)};
constexpr cld_kw kObjectRows[] = {{"VOLUME", 3, 0, CLD_TEXT, 0}, {"FILE", 1, 0, CLD_TEXT, 1}};
constexpr cld_kw kFileRows[] = {{"TEST", 1}};
constexpr cld_kw kImpliedRows[] = {{"COMMENT"}, {"LEVEL", 0, CLD_DEFAULT, CLD_TEXT, 2}};
constexpr cld_kw kVerbRows[] = {{"LOG", 0, CLD_DEFAULT | CLD_NEGATABLE, CLD_TEXT, 1}};

constexpr cld_kwdesc kObjects = keyword_list(kObjectRows);
constexpr cld_kwdesc kQualifiers[] = {indexed_keyword_list<kQualifierRows>(kValueLists, kDefaults),
                                      keyword_list(kFileRows)};
constexpr cld_kwdesc kImplied = keyword_list(kImpliedRows, nullptr, kDefaults);
constexpr cld_kwdesc kVerbQualifiers = keyword_list(kVerbRows, nullptr, kDefaults);
constexpr cld_parmdesc kLists[] = {{}, {&kObjects, kQualifiers}, {}, {.implied = &kImplied}, {}};
constexpr cld_prompt kPrompts[] = {"VERB > ", "WHAT > ", "NEVER > "};
constexpr cld_verb kVerb = {"DO", count_of(kParameters)};

cld_cmd command = {&kVerb, kParameters, kLists, kDefaults, kPrompts, &kVerbQualifiers};
int32_t object_index = -1;

int32_t definition(char** text, void*, parse_key** tree) {
  return zarparse_text(&command, text, tree, &object_index);
}

TEST(Parser, EntersWhatIsTyped) {
  expect_accepted(
      definition,
      {{"  DO VOL  ", "_LINE=DO VOL; _VERB=DO; OBJECT=VOLUME; CONFIRM:absent; NAMES:absent"},
       {"DO VOL 12 \"A B\",C+D ny", "COUNT=12; NAMES=A B|C|D; PLACE=NY"},
       {"DO VOL 1  X", "NAMES=; PLACE=X"},
       {"DO VOL CO COM=N DAYS=007 T", "CONFIRM:default=Y; COMMENT=N; DAYS=007; TEST"},
       {"DO VOL CONFIRM=N VERIFY=N", "CONFIRM:negated; VERIFY:negated"},
       {"DO VOL COM=\"a =,) b\" Q=\"c d\"", "COMMENT=a =,) b; QUOTED=\"c d\""},
       {"DO VOL Q=(\"A,)\",B) VO=(A+B,C)", "QUOTED=\"A,)\"|B; VOLSER=A+B|C"},
       {"DO VOL VO=A VO=B COM=", "VOLSER=A|B; COMMENT="},
       {"DO VOL VE=(VOLS=B,D=jan,F)",
        "VERIFY=VOLSER=B|DATE=JAN|F; VERIFY.VOLSER=B; OBJECT.VERIFY.DATE=JAN"},
       {"DO VOL VE=(S,K)", "VERIFY:absent; OBJECT.SIZE:default=7; KEEP:negated"},
       {"DO VOL VE=K=N", "VERIFY=KEEP=N; VERIFY.KEEP:negated"}});
}

TEST(Parser, CompletesWhatIsNot) {
  expect_accepted(definition, {{"DO VOL", "COUNT:default=7; COMMENT; LEVEL:default=7; LOG:negated"},
                               {"DO VOL COM=X 1 A", "COMMENT=X; LEVEL:default=7; PLACE:absent"}});
}

TEST(Parser, TheObjectSelectsItsQualifiers) {
  expect_accepted(definition, {{"DO F T=X 3", "OBJECT=FILE; TEST=X; COUNT=3"}});
  EXPECT_EQ(object_index, 1);
  expect_refused(definition, {{"DO F VOLSER=A", CLI_INVALID_KEYWORD, "VOLSER"},
                              {"DO F T T", CLI_NOT_NUMERIC, "T"}});
}

TEST(Parser, RefusesWithTheTextAtFault) {
  expect_refused(definition, {{"  ", CLI_NO_COMMAND, "  "},
                              {"DO VO", CLI_INVALID_KEYWORD, "VO"},
                              {"DO  VOL", CLI_INVALID_KEYWORD, ""},
                              {"DO VOL C=Y", CLI_INVALID_KEYWORD, "C"},
                              {"DO VOL CONFIRMED=Y", CLI_INVALID_KEYWORD, "CONFIRMED"},
                              {"DO VOL confirm=Y", CLI_INVALID_KEYWORD, "confirm"},
                              {"DO VOL DAY=1", CLI_INVALID_KEYWORD, "DAY"},
                              {"DO VOL VE=(F,X=1)", CLI_INVALID_KEYWORD, "X"},
                              {"DO VOL T=1", CLI_NO_VALUE_ALLOWED, "TEST"},
                              {"DO VOL VE=(F=1)", CLI_NO_VALUE_ALLOWED, "FLAG"},
                              {"DO VOL VO", CLI_VALUE_REQUIRED, "VOLSER"},
                              {"DO VOL VE=(VOLS)", CLI_VALUE_REQUIRED, "VOLSER"},
                              {"DO VOL VO=(A,B", CLI_MISSING_PAREN, "(A,B"},
                              {"DO VOL VE=(F),D=X", CLI_UNKNOWN_PARAMETER, ",D=X"},
                              {"DO VOL COM=(A,B)", CLI_NO_LIST_ALLOWED, "(A,B)"},
                              {"DO VOL DAYS=1A", CLI_NOT_NUMERIC, "DAYS"},
                              {"DO VOL DAYS=", CLI_NOT_NUMERIC, "DAYS"},
                              {"DO VOL -1", CLI_NOT_NUMERIC, "-1"},
                              {"DO VOL COM=\"A", CLI_MISSING_QUOTE, "COMMENT"},
                              {"DO VOL COM=\"A T", CLI_MISSING_QUOTE, "COM=\"A T"},
                              {"DO VOL 1 \"A", CLI_MISSING_QUOTE, "\"A"},
                              {"DO VOL 1 A B C D", CLI_UNKNOWN_PARAMETER, "C D"}});
}

TEST(Parser, ANameUnderTwoOwnersIsTwoEntries) {
  expect_accepted(definition,
                  {{"DO VOL VO=A VE=(VOLS=B)", "VOLSER=A; OBJECT.VOLSER=A; VERIFY.VOLSER=B"},
                   {"DO VOL VE=(VOLS=B) VO=A", "VOLSER=B; OBJECT.VOLSER=A; VERIFY.VOLSER=B"},
                   {"DO VOL VE=(VOLS=B)", "VOLSER=B; OBJECT.VOLSER:absent; .VOLSER:absent"}});
  const ParseTree& tree = parse_tree();
  const parse_key* object = tree.find_owned(nullptr, "OBJECT");
  EXPECT_EQ(tree.find_owned(object, "VOLSER"), nullptr);
  EXPECT_EQ(tree.find_owned(tree.find_owned(object, "VERIFY"), "VOLSER"), tree.find("VOLSER"));

  expect_accepted(definition, {{"DO VOL VE=A=A=A=A=A=A=D=X",
                                "VERIFY.AGAIN.AGAIN.AGAIN.AGAIN.AGAIN.AGAIN.DATE=X; "
                                "OBJECT.VERIFY.AGAIN.AGAIN.AGAIN.AGAIN.AGAIN.AGAIN.DATE:absent"}});
}

TEST(Parser, ADefaultIsPresentToARuleButNotTyped) {
  command.disallows = kRules<NoneOf<"CONFIRM">, AtMostOne<"TEST", "COUNT", "DAYS">>;
  expect_accepted(definition, {{"DO VOL CO=Y", "CONFIRM=Y"}});
  expect_refused(definition, {{"DO VOL CO", CLI_DISALLOWED, "CONFIRM"},
                              {"DO VOL CO=Y DAYS=1 T", CLI_DISALLOWED, "COUNT"}});

  command.disallows = kRules<ChainedRow<CLD_ANY_OF, "TEST", AnyOf<"DAYS">>>;
  expect_refused(definition, {{"DO VOL T DAYS=1", CLI_DISALLOWED, "DAYS"}});
}

TEST(Parser, AsksForAMissingParameter) {
  const Terminal terminal("\nvol t 4\nvol x=1\n" + std::string(256, 'V') + "\n\"vol\n\n");
  expect_accepted(definition, {{"DO", "OBJECT=VOLUME; TEST; COUNT=4"}});
  EXPECT_EQ(terminal.out(), "WHAT > WHAT > ");
  expect_refused(definition, {{"DO", CLI_INVALID_KEYWORD, "VOL X=1"},
                              {"DO", CLI_TOO_LONG, std::string(255, 'V')},
                              {"DO", CLI_MISSING_QUOTE, "\"vol"},
                              {"DO", CLI_END_OF_INPUT, "DO"}});
  EXPECT_EQ(terminal.err(), "");
}

TEST(Parser, ReplacesAVerbByItsSynonym) {
  const cli_definition any_line = [](char**, void*, parse_key**) -> int32_t { return CLI_OK; };
  expect_accepted(any_line, {{"ALTER OPTIONS ABE=Y", "_LINE=SET OPTIONS ABE=Y"},
                             {"ALTER O", "_LINE=SET O"},
                             {"ALTER V", "_LINE=ALTER V"},
                             {"ALTER VOLUME X", "_LINE=UPDATE VOLUME X"},
                             {"ALTER", "_LINE=UPDATE"},
                             {"ALT VOLUME", "_LINE=ALT VOLUME"},
                             {"DEFINE FILE", "_LINE=ADD FILE"},
                             {"DELETE VCD X", "_LINE=DELT VCD X"},
                             {"DELETE", "_LINE=DELETE"},
                             {"LIST VOLSET", "_LINE=SHOW VOLSET"},
                             {"REPORT VOLSET BY", "_LINE=VOLSET_REPORT BY"},
                             {"REPORT", "_LINE=REPORT"}});
  expect_refused(any_line, {{"LIST \"A B", CLI_MISSING_QUOTE, "\"A B"}});
}

TEST(Parser, CalledDirectlyItOnlyReportsAContinuation) {
  char buffer[CLI_ERROR_ROOM * 2] = "DO VOL 1-";
  char* line = buffer;
  char mark = 0;
  parse_key* tree = nullptr;
  EXPECT_EQ(zarparse(&line, definition, nullptr, &mark, &tree), CLI_OK);
  EXPECT_EQ(mark, '-');
  expect_entries("COUNT=1; NAMES=");
  ASSERT_NE(tree, nullptr);
  zarparse_delete_tree(&tree);
  EXPECT_EQ(tree, nullptr);
  expect_entries("_LINE:absent");

  const cld_verb without_parameters = {"DO", 0};
  command.verb = &without_parameters;
  expect_refused(definition, {{"DO IT", CLI_UNKNOWN_PARAMETER, "DO IT"}});
  expect_entries("_LINE=DO IT");
}

TEST(Parser, NoCommandIsTooLargeOrTooDeep) {
  std::string nested = "DO VOL VE=";
  std::string quotes = "DO VOL Q=";
  for (int count = 0; count < 100'000; ++count) {
    nested += "A=";
    quotes += "\" \"";
  }
  expect_refused(definition, {{nested + "F", CLI_TOO_LONG, "AGAIN"}});
  EXPECT_EQ(parse(quotes + " T", definition).status, CLI_OK);

  const std::string line(200, 'X');
  const Terminal terminal(line + " -\n" + line + " -\n" + line + "\n");
  const Parsed parsed = parse("DO VOL 1 A B -", definition);
  EXPECT_EQ(parsed.status, CLI_UNKNOWN_PARAMETER);
  EXPECT_EQ(parsed.buffer.size(), CLI_ERROR_ROOM - 1U);
}

std::string get_value(const char* name, uint16_t size = 20) {
  char value[20] = "untouched";
  const str_dsc asked = {0, 1, 1, name};
  const str_dsc buffer = {size, 1, 1, value};
  uint16_t length = 99;
  const int32_t status = cli_get_value(&asked, &buffer, &length);
  return formatted("%d %s %d", status, value, length);
}

TEST(Queries, HandOutOneValueACall) {
  ASSERT_EQ(parse("DO VOL VO=(A,B) Q=(C+D) COM=0123456789 T", definition).status, CLI_OK);
  const std::vector<std::string> answers = {
      get_value("VOLSER"),  get_value("VOLSER"),      get_value("VOLSER"),
      get_value("VOLSER"),  get_value("QUOTED"),      get_value("VOLSER"),
      get_value("DAYS"),    get_value("TEST"),        get_value("COMMENT", 10),
      get_value("COMMENT"), get_value("COMMENT", 11), get_value("VOLSER")};
  EXPECT_THAT(answers, testing::ElementsAre("2 A 1", "0 B 1", "1 untouched 0",  //
                                            "2 A 1", "3 C 1", "2 A 1",          //
                                            "1 untouched 99", "1 untouched 0", "16 untouched 10",
                                            "1 untouched 0", "0 0123456789 10", "2 A 1"));
  ASSERT_EQ(parse("DO VOL VO=E VO=F", definition).status, CLI_OK);
  EXPECT_EQ(get_value("VOLSER"), "3 E 1");
}

int32_t answer() { return 42; }
int32_t doubled(uintptr_t number) { return static_cast<int32_t>(2 * number); }

template <auto Action>
int32_t storing(char**, void* context, parse_key**) {
  *static_cast<cli_action*>(context) =
      reinterpret_cast<cli_action>(reinterpret_cast<void (*)()>(Action));
  return CLI_OK;
}

TEST(Queries, DispatchCallsTheActionLastStored) {
  EXPECT_EQ(cli_dispatch(0), CLI_NO_ACTION);
  parse("DO", storing<answer>);
  parse("DO VOL", definition);
  EXPECT_EQ(cli_dispatch(0), 42);
  parse("DO", storing<doubled>);
  EXPECT_EQ(cli_dispatch(5), 10);
}

}  // namespace
}  // namespace zar::test
