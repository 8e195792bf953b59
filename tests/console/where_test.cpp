#include "console/where.h"

#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/console_request.h"

namespace zar::test {
namespace {

std::string where(std::string_view verb, const std::vector<Typed>& columns) {
  return bldWhere(*console_request(verb, "VOLUME", columns), VL_valdat).value_or("refused");
}

TEST(Where, ComparesValuesAndUnderSelectMatchesPatterns) {
  EXPECT_EQ(where("SELECT", {}), "");
  EXPECT_EQ(where("SELECT", {{"VOLSER", "ab*"}}), "VOLSER  LIKE  'AB%'");
  EXPECT_EQ(where("SELECT", {{"VOLSER", "A_", "<>"}}), "VOLSER  NOT LIKE  'A_'");
  EXPECT_EQ(where("DELETE", {{"FILE17", "a_'*"}}), "FILE17 = 'a_''*'");
  EXPECT_EQ(where("SELECT", {{"VENDOR", "O'NEIL"}, {"BLKCNT", "123456", ">="}, {"USECNT", ""}}),
            "VENDOR = 'O''NEIL' AND BLKCNT >= 123456 AND USECNT = 0");
}

TEST(Where, RefusesWhatIsNotAColumnAnOperatorOrAValue) {
  const Typed refused[] = {{"FOO", "1"},        {"1=1 OR VOLSER", "A"}, {"VOLSER", "A", "--"},
                           {"VOLSER", "A", ""}, {"BLKCNT", "1*"},       {"BTHDATE", "*-JAN-2020"},
                           {"AUTIME", "1?:00"}, {"MEDIA", "LTO?"},      {"USECNT", "-"},
                           {"USECNT", "1 2"}};
  for (const Typed& column : refused) {
    EXPECT_EQ(where("SELECT", {{"SLOT", "1"}, column}), "refused") << column.name;
  }
  EXPECT_EQ(where("SELECT", std::vector<Typed>(99, {"SLOT", "1"})).size(), 99 * 15 - 5);
}

TEST(Where, ReadsNoFurtherThanAValueThatFillsItsField) {
  const auto request = console_request("SELECT", "VOLUME", {{"BLKCNT", ""}, {"USECNT", "2"}});
  std::memset(request->colval[0], '1', KPD_VALUE_SIZE);
  EXPECT_EQ(bldWhere(*request, VL_valdat),
            "BLKCNT = " + std::string(KPD_VALUE_SIZE, '1') + " AND USECNT = 2");
  std::memcpy(request->ncols, "100", sizeof request->ncols);
  EXPECT_EQ(bldWhere(*request, VL_valdat), std::nullopt);
}

}  // namespace
}  // namespace zar::test
