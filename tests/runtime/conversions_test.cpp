#include <gtest/gtest.h>

#include "support/text.h"
#include "zar/zardsn.h"
#include "zar/zarstoi.h"

namespace zar::test {
namespace {

template <class T>
void expect_conversion(int type, const char* text, uint32_t code, T value = 7) {
  SCOPED_TRACE(text);
  feedback fb{};
  T result = 7;
  EXPECT_EQ(zarstoi(&fb, text, type, &result),
            code == ZAR_STOI_CONVERTED ? ZAR_SUCCESS : ZAR_SEVERE);
  EXPECT_EQ(fb.fdbk, code);
  EXPECT_EQ(is_blank(fb.msg), fb.rc == ZAR_SUCCESS);
  EXPECT_EQ(result, value);
}

TEST(IntegerConversion, TakesDigitsUpToTheTypesLimit) {
  expect_conversion<int16_t>(ZARSTOI_INT16, "000000000000032767", ZAR_STOI_CONVERTED, 32767);
  expect_conversion<int16_t>(ZARSTOI_INT16, "", ZAR_STOI_CONVERTED, 0);
  expect_conversion<int16_t>(ZARSTOI_INT16, "32768", ZAR_STOI_OUT_OF_RANGE);
  expect_conversion<uint16_t>(ZARSTOI_UINT16, "65535", ZAR_STOI_CONVERTED, 65535);
  expect_conversion<uint16_t>(ZARSTOI_UINT16, "65536", ZAR_STOI_OUT_OF_RANGE);
  expect_conversion<int32_t>(ZARSTOI_INT32, "2147483648", ZAR_STOI_OUT_OF_RANGE);
  expect_conversion<uint32_t>(ZARSTOI_UINT32, "4294967295", ZAR_STOI_CONVERTED, 4294967295);
  expect_conversion<uint32_t>(ZARSTOI_UINT32, "18446744073709551617", ZAR_STOI_OUT_OF_RANGE);
  for (const char* text : {"12A", "-5", "5 "}) {
    expect_conversion<int32_t>(ZARSTOI_INT32, text, ZAR_STOI_NOT_A_DIGIT);
  }
  expect_conversion<int32_t>(7, "12", ZAR_STOI_UNKNOWN_TYPE);
  expect_conversion<int32_t>(7, "00", ZAR_STOI_CONVERTED);
}

TEST(DataSetNames, SplitAndBuildAgain) {
  const struct {
    int16_t style;
    std::string_view full, base;
    int gen, ver, dotpos;
    std::string_view rebuilt;
  } cases[] = {
      {ZARDSN_NUMBERED, "ABC.DEF;101", "ABC.DEF", 2, 0, 4, "ABC.DEF;101"},
      {ZARDSN_NUMBERED, "ABC;-100x", "ABC", 1, 99, 0, "ABC;100"},
      {ZARDSN_NUMBERED, "ABC;", "ABC", 1, 0, 0, "ABC;1"},
      {ZARDSN_NUMBERED, "ABC;3276701", "ABC;3276701", 1, 0, 0, "ABC;3276701;1"},
      {ZARDSN_GENERATION, "ABC.G0012V03", "ABC", 12, 3, 4, "ABC.G0012V03"},
      {ZARDSN_GENERATION, "ABC.G0000V00", "ABC", 0, 0, 4, "ABC"},
      {ZARDSN_GENERATION, "A.G12V3", "A.G12V3", 1, 0, 2, "A.G12V3.G0001V00"},
      {ZARDSN_PLAIN, "A.B;2 rest", "A.B;2", 1, 0, 0, "A.B;2"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.full);
    dsn_info name{.style = row.style};
    assign_padded(name.full, row.full);
    EXPECT_EQ(zardsn(&name, ZARDSN_SPLIT), ZAR_SUCCESS);
    EXPECT_EQ(trimmed(name.base), row.base);
    EXPECT_EQ(std::tie(name.gen, name.ver, name.dotpos), std::tie(row.gen, row.ver, row.dotpos));
    EXPECT_EQ(name.namelen, row.base.size());
    EXPECT_EQ(zardsn(&name, ZARDSN_BUILD), ZAR_SUCCESS);
    EXPECT_EQ(trimmed(name.full), row.rebuilt);
    EXPECT_EQ(name.namelen, row.rebuilt.size());
  }
}

TEST(DataSetNames, Refusals) {
  dsn_info name{.style = ZARDSN_NUMBERED, .gen = 1};
  assign_padded(name.base, std::string(253, 'A'));
  EXPECT_EQ(zardsn(&name, ZARDSN_BUILD), ZAR_SUCCESS);
  name.ver = 9;
  EXPECT_EQ(zardsn(&name, ZARDSN_BUILD), ZARDSN_TOO_LONG);
  EXPECT_TRUE(is_blank(name.full));
  EXPECT_EQ(zardsn(&name, 2), ZARDSN_UNKNOWN_MODE);
  name.style = 3;
  EXPECT_EQ(zardsn(&name, ZARDSN_BUILD), ZARDSN_UNKNOWN_STYLE);
  EXPECT_EQ(zardsn(&name, ZARDSN_SPLIT), ZARDSN_UNKNOWN_STYLE);
}

}  // namespace
}  // namespace zar::test
