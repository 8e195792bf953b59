#include "console/request.h"

#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/console_request.h"
#include "tests/support/terminal.h"
#include "zar/feedback.h"

namespace zar::test {
namespace {

TEST(Request, CountsTheDigitsOfNcolsAndRefusesMoreThan99) {
  const auto record = console_request("SELECT", "VOLUME");
  for (const auto& [text, count] :
       {std::pair{"48\0", 48}, {"\0xx", 0}, {"4a8", 48}, {"100", 100}}) {
    std::memcpy(record->ncols, text, sizeof record->ncols);
    record->colflags[0] = '7';
    EXPECT_EQ(getNbrCols(record.get()), count);
    const Request request(*record);
    EXPECT_EQ(request.is_valid(), count < 100);
    EXPECT_EQ(request.columns().size(), count % 100);
  }
}

TEST(Request, ReadsNoFieldBeyondItsWidth) {
  KPDDAT record;
  std::memset(&record, 'X', sizeof record);
  std::memcpy(record.ncols, "X99", sizeof record.ncols);
  const Request request(record);
  EXPECT_EQ(request.verb().size(), sizeof record.verb);
  EXPECT_EQ(request.user().size(), sizeof record.user);
  EXPECT_EQ(request.columns().back().name.size(), sizeof record.colname[0]);
  EXPECT_EQ(request.columns().back().op, "XXX");
  EXPECT_EQ(request.columns().back().value.size(), sizeof record.colval[0]);
}

TEST(SortKeys, BringsTheKeysToTheFrontWithTheirValues) {
  struct Case {
    std::vector<std::string> before, after;
    int keys;
  };
  const Case cases[] = {
      {{"CPROGRAM", "X", "FILENAME"}, {"FILENAME", "CPROGRAM", "X"}, 2},
      {{"CPROGRAM", "FILENAME", "X"}, {"CPROGRAM", "FILENAME", "X"}, 2},
      {{"A", "B", "FILENAME"}, {"FILENAME", "B", "A"}, 1},
      {{"A", "B", "CPROGRAM"}, {"CPROGRAM", "B", "A"}, 1},
      {{"X"}, {"X"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<Typed> columns;
    for (const std::string& name : c.before) columns.push_back({name, lower(name), {name[0]}});
    const auto request = console_request("ALTER", "VCD", columns);
    EXPECT_EQ(sortKeys(request.get()), ZAR_SUCCESS);
    EXPECT_EQ(_keys, c.keys);
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(request->colname[i], c.after[i]);
      EXPECT_EQ(request->colop[i][0], c.after[i][0]);
      EXPECT_EQ(request->colval[i], lower(c.after[i]));
    }
  }
}

TEST(PrintWhere, ShowsTheFirstWordOfEachKey) {
  const Terminal terminal;
  print_where(console_request("LIST", "VCD", {{"A", "two words"}, {"B", " x"}}).get());
  EXPECT_EQ(terminal.err(), "WHERE:\nFILENAME = 'two'\nCPROGRAM = ' '\n");
}

}  // namespace
}  // namespace zar::test
