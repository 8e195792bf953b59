#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/console_request.h"
#include "zar/console.h"

namespace zar::test {
namespace {

struct Case {
  const char* verb;
  const char* object;
  std::vector<Typed> columns;
  std::string line;  // empty when it is refused
};

void expect_lines(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    char line[KPD_LINE_SIZE] = "left over";
    const auto request = console_request(c.verb, c.object, c.columns);
    EXPECT_EQ(Convert_KPDDATtoCommandLine(request.get(), line), c.line.empty() ? 1 : 0) << line;
    EXPECT_EQ(line, c.line);
  }
}

TEST(CommandLine, EachVerbHasItsForm) {
  const Typed key = {"VOLSER", "ABC123"};
  expect_lines({
      {"LIST", "VOLUME", {key}, "SHOW VOLUME VOLSER=ABC123 DETAIL"},
      {"LIST", "OPTIONS", {}, "SHOW OPTIONS "},
      {"ALTER",
       "VOLUME",
       {key, {"LOCATION", "vault 1"}},
       "UPDATE VOLUME VOLSER=ABC123 REPLACE=(LOCATION=\"VAULT 1\") VERIFY=N"},
      {"ALTER",
       "FILE",
       {{"FSTVOL", "ab0001"}, {"FILSEQ", "1"}, {"CJOB", "a"}, {"LRECL", " "}},
       "UPDATE FILE FSTVOL=ab0001 FILSEQ=1 REPLACE=(CJOB=A,LRECL=0) VERIFY=N"},
      {"ALTER", "OPTIONS", {{"RCYCDAYS", "  "}}, "QXTAPE SET OPTIONS RCYCDAYS=0 "},
      {"DEFINE", "OPTIONS", {{"CDAY", "y"}}, "QXTAPE SET OPTIONS CDAY=Y "},
      {"DEFINE", "VOLUME", {key}, "CREATE VOLUME VOLSER=ABC123 "},
      {"DEFINE",
       "VOLSET",
       {{"VOLCNT", " "}, {"FILECNT", ""}, {"EDMID", "  "}},
       "ADD VOLSET VOLCNT=0 FILECNT= EDMID= "},
      {"DEFINE",
       "FILE",
       {{"FILENAME", "/usr/a  "}, {"ACCT", "o'neil"}},
       "ADD FILE FILENAME=/usr/a ACCT=\"o'neil\" "},
      {"DELETE", "VOLUME", {key}, "REMOVE VOLUME VOLSER=ABC123 VERIFY=N"},
      {"DELETE", "FILE", {}, "DELETE FILE VERIFY=N"},
      {"CHECKIN", "VOLUME", {key}, "CHECKIN VOLUME VOLSER=ABC123 VERIFY=N"},
  });
}

TEST(CommandLine, AValueStaysOneValue) {
  expect_lines({
      {"ALTER",
       "VOLUME",
       {{"VOLSER", "AB0001 CONFIRM=N"}, {"SLOT", "X,FSERVICE=I"}},
       "UPDATE VOLUME VOLSER=\"AB0001 CONFIRM=N\" REPLACE=(SLOT=\"X,FSERVICE=I\") VERIFY=N"},
      {"DEFINE",
       "VOLSET",
       {{"A", "(x"}, {"B", "x)"}, {"C", "x+y"}, {"VOLCNT", " 7"}, {"E", "x-"}},
       "ADD VOLSET A=\"(X\" B=\"X)\" C=\"X+Y\" VOLCNT=\" 7\" E=\"X-\" "},
  });
}

TEST(CommandLine, RefusesWhatTheLanguageCannotSay) {
  const Typed key = {"VOLSER", "ABC123"};
  expect_lines({
      {"ALTER", "VOLUME", {key, {"SLOT", "a\"b"}}},
      {"ALTER", "VOLUME", {{"VOLSER", "a\nb"}, {"SLOT", "1"}}},
      {"ALTER", "VOLUME", {key, {"FSERVICE=I,SLOT", "1"}}},
      {"ALTER", "VOLUME", {key, {"", "1"}}},
      {"ALTER", "VOLUME", {key}},
      {"ALTER", "FILE", {key, key}},
      {"ALTER", "FILE", {}},
      {"UPDATE", "VOLUME", {key, {"REP", "FSERVICE=I"}}},
      {"DELETE VOLUME", "VOLUME", {key}},
      {"DELETE", "VOLUME CONFIRM=N", {key}},
      {"", "VOLUME", {key}},
      {"DELETE", "VOLUME", std::vector<Typed>(KPD_COLUMN_SLOTS, key)},
  });
}

TEST(CommandLine, LeavesTheValuesAsItSentThem) {
  char line[KPD_LINE_SIZE];
  const auto request =
      console_request("DEFINE", "VOLSET", {{"EDMID", "ab  "}, {"VOLCNT", "  "}, {"FOPEN", "  "}});
  ASSERT_EQ(Convert_KPDDATtoCommandLine(request.get(), line), 0);
  EXPECT_EQ(
      value_in(*request, "EDMID") + value_in(*request, "VOLCNT") + value_in(*request, "FOPEN"),
      "AB0 ");
}

TEST(CommandLine, TheLongestRequestFitsTheLine) {
  KPDDAT request;
  std::memset(&request, 'X', sizeof request);
  std::memset(request.colval, ',', sizeof request.colval);
  assign_terminated(request.ncols, "99");
  std::vector<char> line(KPD_LINE_SIZE);
  ASSERT_EQ(Convert_KPDDATtoCommandLine(&request, line.data()), 0);
  EXPECT_EQ(terminated(line).size(), 61 + 41 + 99 * (21 + 263) + std::strlen("VERIFY=N"));
}

}  // namespace
}  // namespace zar::test
