#include "console/converters.h"

#include <gmock/gmock.h>

#include "console/dictionary.h"
#include "support/text.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

class Converters : public testing::Test {
 protected:
  Site site;
};

TEST_F(Converters, ShowAField) {
  struct Case {
    decltype(coldef::toconv) convert;
    int32_t value;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {toshort, 0, ""},          {toshort, -32768, "-32768"},
      {tolong, 0, ""},           {tolong, INT32_MIN, "-2147483648"},
      {touic, 0, "0"},
      {totime, 0, ""},           {totime, 4503099, "12:30:30.99"},  {totime, 1, "00:00:00.01"},
      {todate, 0, "           "}, {todate, 124060, "29-FEB-2024"},  {todate, -5, "**INVALID**"},
      {tolbl, 2, "SL "},         {tolbl, 11, "UNK"},                {tolbl, -1, "UNK"},
      {toopsys, 5, "UNIX    "},  {toopsys, 6, "UNKNOWN "},
      {torecfm, 16, "U  "},      {torecfm, 0, "    "},              {torecfm, 17, "    "},
      {todev, 2, "MT"},          {todev, 0, ""},
      {tomedia, 38, "CART"},     {tomedia, 0, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    char out[COLDEF_TEXT_SIZE] = "left over";
    const auto narrow = static_cast<int16_t>(c.value);
    const bool wide =
        c.convert == tolong || c.convert == touic || c.convert == totime || c.convert == todate;
    EXPECT_EQ(c.convert(out, wide ? static_cast<const void*>(&c.value) : &narrow, 8), 0);
    EXPECT_STREQ(out, c.text) << c.value;
  }
}

TEST_F(Converters, MakeALiteral) {
  struct Case {
    decltype(coldef::fromconv) convert;
    const char* typed;
    int len;
    const char* literal;
    int wildcard;
  };
  const Case cases[] = {
      {fromchar, "O'Brien", 79, "'O''Brien'"},
      {fromchar, "AB'*", 3, "'AB'''"},
      {fromchar, "AB*", 6, "'AB%'", 1},
      {fromupper, "abc?", 6, "'ABC_'", 1},
      {fromdecimal, "-1234567", 5, "-1234567"},
      {fromdecimal, "1*", 5, "0", 1},
      {fromdecimal, "1 OR 1", 5, "0"},
      {fromdecimal, "--1", 5, "0"},
      {fromdate, "29-FEB-2024", 11, "124060"},
      {fromdate, "soon", 11, "0"},
      {fromtime, "12:30:30.99", 11, "4503099"},
      {fromtime, "25:00", 11, "0"},
      {fromlbl, "nl", 3, "1"},
      {fromlbl, "XYZ", 3, "0"},
      {fromopsys, "unix", 8, "5"},
      {fromrecfm, "f", 3, "14"},
      {fromrecfm, "", 3, "0"},
      {fromdev, "mt", 8, "2"},
      {fromdev, "none", 8, "0"},
      {frommedia, "4mm", 8, "8"},
      {frommedia, "none", 8, "0"},
  };
  for (const Case& c : cases) {
    char typed[COLDEF_TEXT_SIZE];
    char literal[COLDEF_LITERAL_SIZE];
    assign_terminated(typed, c.typed);
    EXPECT_EQ(c.convert(typed, literal, c.len), c.wildcard) << c.typed;
    EXPECT_STREQ(literal, c.literal) << c.typed;
  }
}

TEST_F(Converters, JudgeATypedValue) {
  struct Case {
    decltype(coldef::validate) validate;
    int len;
    std::vector<const char*> valid, invalid;
  };
  const Case cases[] = {
      {nullval, 3, {"", "a-c"}, {"abcd"}},
      {alphanum, 6, {"", "a1 ?*", "ABC123-"}, {"AB-1"}},
      {decimal, 3, {"", "1 2", "123x"}, {"-1", "1*"}},
      {accval, 1, {"a", "RECREATE"}, {"", "X"}},
      {aori, 1, {"i", "A"}, {"", "O"}},
      {LWDval, 1, {"w", "D"}, {"", "A"}},
      {yesorno, 1, {"", "Y", "ye", "NO"}, {"YESS", "N0", "Y1"}},
      {dateval, 9, {"PERM", "2024/060"}, {"29-FEB-2024", "soon"}},
      {datefmtval, 11, {"YYYY/MM/DD"}, {"DD-MM", "DD-MMM-YYYY "}},
      {timeval, 11, {"12:30", "12:30:30.99 or so"}, {"", "12:60"}},
      {lblval, 3, {"sl", "UNKNOWN"}, {"", "S"}},
      {opsysval, 8, {"vm", "UNK", "unknown"}, {"", "UNI"}},
      {recfmval, 3, {"fb", "UNK"}, {"", "X"}},
      {devval, 8, {"mt"}, {"none"}},
      {mediaval, 8, {"lto9"}, {"none"}},
  };
  for (const Case& c : cases) {
    const auto judge = [&](const char* text) {
      char typed[COLDEF_TEXT_SIZE];
      assign_terminated(typed, text);
      return c.validate(typed, c.len);
    };
    for (const char* text : c.valid) EXPECT_EQ(judge(text), 0) << text;
    for (const char* text : c.invalid) EXPECT_EQ(judge(text), 1) << text;
  }
}

}  // namespace
}  // namespace zar::test
