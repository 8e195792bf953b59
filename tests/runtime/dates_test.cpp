#include "runtime/date/dates.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/text.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

using namespace std::chrono;

Dates dates_in(std::string_view pattern) {
  Dates dates;
  EXPECT_TRUE(dates.set_format(pattern)) << pattern;
  return dates;
}

Date internal(sys_days day) {
  const year its_year = year_month_day(day).year();
  const auto earlier_days = day - sys_days(its_year / January / 1);
  return (int{its_year} - 1900) * 1000 + static_cast<int>(earlier_days.count()) + 1;
}

TEST(Dates, AgreeWithTheStandardCalendarOnEveryDay) {
  const Dates numeric = dates_in("YYYY-MM-DD");
  const Dates named = dates_in("DD-MMM-YYYY");
  const sys_days first = 1960y / January / 1;
  for (sys_days day = first; day <= sys_days(2099y / December / 31); day += days(1)) {
    const year_month_day civil(day);
    const Date date = internal(day);
    const auto count = (day - first).count();
    const std::string text = formatted("%d-%02u-%02u ", int{civil.year()}, unsigned{civil.month()},
                                       unsigned{civil.day()});
    ASSERT_EQ(add_days(internal(first), count), date);
    ASSERT_EQ(add_days(date, -count), internal(first));
    ASSERT_EQ(days_between(internal(first), date), count);
    ASSERT_EQ(static_cast<unsigned>(weekday_of(date)) + 1, weekday(day).iso_encoding()) << date;
    ASSERT_EQ(numeric.format(date), text);
    ASSERT_EQ(numeric.parse(text), date);
    ASSERT_EQ(named.parse(named.format(date)), date);
  }
}

TEST(Dates, NowIsLocalTime) {
  setenv("TZ", "EAST-13", 1);
  tzset();
  using Hundredths = duration<int64_t, std::centi>;
  const auto before = floor<Hundredths>(system_clock::now()) + 13h;
  const Moment moment = now();
  const auto after = system_clock::now() + 13h;
  const auto told = sys_days(1960y / January / 1) + days(days_between(60001, moment.date)) +
                    Hundredths(moment.time);
  EXPECT_TRUE(before <= told && told <= after);
}

TEST(Dates, ThePreferredFormatIsTheEnvironmentsThenTheSitesThenTheDefault) {
  const Site site;
  site.write("tape/data/LNM_TABLE", "qx_zar_datefmt \"yyyy/ddd\"\n");
  Dates dates = dates_in("DDMMYY");
  EXPECT_EQ(dates.format(100032), "010200     ");
  EXPECT_TRUE(dates.set_format("DEFAULT"));
  EXPECT_EQ(dates.format(100032), "2000/032   ");
  setenv("QXR_DATEFMT", "MM/DD/YYYY", 1);
  EXPECT_EQ(Dates().format(100032), "02/01/2000 ");
  setenv("QXR_DATEFMT", "nonsense", 1);
  EXPECT_EQ(Dates().format(100032), "01-FEB-2000");
}

TEST(Dates, APatternNeedsAWholeDateAndKnownDelimiters) {
  for (const char* pattern : {"MM/DD/YY", "YYYY.DDD", "DDMMYYYY", "DD,MM,YYYY", "dd mmm yy"}) {
    EXPECT_TRUE(Dates::is_format(pattern)) << pattern;
  }
  for (const char* pattern :
       {"YYDDD", "DD-MMM", "DD_MM_YYYY", "DDD-MM-YYYY", "YYY/DDD", "%s", ""}) {
    EXPECT_FALSE(Dates::is_format(pattern)) << pattern;
  }
}

TEST(Dates, ShowKeywordsAndValuesThatAreNoDay) {
  const Dates dates = dates_in("DD-MMM-YY");
  const std::pair<Date, const char*> cases[] = {
      {105032, "01-FEB-05  "},  {0, "           "},       {9988005, "USER/005   "},
      {9990000, "CATALOG    "}, {9990366, "CATLG/366  "}, {9998000, "FOREIGN    "},
      {9999999, "PERMANENT  "}, {99366, "1999/366   "},   {9994001, "**INVALID**"},
      {200001, "**INVALID**"},  {-1, "**INVALID**"}};
  for (const auto& [date, text] : cases) EXPECT_EQ(dates.format(date), text);
  setenv("QXR_DATEFMT", "", 1);
  EXPECT_EQ(Dates().format(99366), "1999/366   ");
}

TEST(Dates, EveryKeywordThatIsShownReadsBack) {
  const Dates dates;
  for (Date date = 9988000; date <= kPermanent; ++date) {
    const std::string text = dates.format(date);
    if (text == kInvalidDateText) continue;
    ASSERT_EQ(dates.parse(text), date) << text;
  }
}

TEST(Dates, ReadWhatUsersType) {
  const Dates dates = dates_in("MM/DD/YY");
  const std::pair<const char*, Date> cases[] = {{"02/01/59", 159032},
                                                {"02/01/60", 60032},
                                                {"01 feb/2000", 100032},
                                                {"2000/032", 100032},
                                                {"0099/001", 99001},
                                                {"99032", 99032},
                                                {"1999/366", 99366},
                                                {"perm", 9999999},
                                                {"CATLG", 9990000},
                                                {"CATLG-5", 9990005},
                                                {"CATLG 5", 9990005},
                                                {"USER/", 9988000},
                                                {"9999/999", 9999999},
                                                {"9988/001", 9988001},
                                                {"", 0},
                                                {"00000 ", 0},
                                                {"  0", 0},
                                                {"zeros", 0}};
  for (const auto& [text, date] : cases) EXPECT_EQ(dates.parse(text), date) << text;
  for (const char* text :
       {"02-01-05",    "13/01/05",    "0A/01/05", "29-FEB-2001", "00-JAN-2000", "32-DEC-2000",
        "01-XXX-2000", "01-JAN-2100", "05032",    "2000/367",    " TODAY",      "PERMS",
        "CATLG/0",     "CATLG/367",   "USER",     "USER/1234",   "USER/12X",    "USER/1 2",
        "MSG/051",     "0 0",         "000/000"}) {
    EXPECT_EQ(dates.parse(text), std::nullopt) << text;
  }
}

TEST(Dates, ReadDaysRelativeToToday) {
  const Dates dates;
  for (const auto& [text, offset] : {std::pair{"YESTERDAY", -1}, {"today", 0}, {"TOMORROW", 1}}) {
    const Date before = today();
    const std::optional<Date> date = dates.parse(text);
    EXPECT_TRUE(date == add_days(before, offset) || date == add_days(today(), offset)) << text;
  }
}

TEST(Times, AreReadAndShown) {
  const std::pair<const char*, TimeOfDay> cases[] = {
      {"24:00", 8640000}, {"23:59:59.99", 8639999}, {"1.2.3", 372300}, {"1:2:3.4:567", 372304}};
  for (const auto& [text, time] : cases) EXPECT_EQ(parse_time(text), time) << text;
  for (const char* text : {"24:00:01", "12:3", "123:00", " 12:00", "12:00 ", "12:60", "1:1:60"}) {
    EXPECT_EQ(parse_time(text), std::nullopt) << text;
  }
  EXPECT_EQ(format_time(372304), "01:02:03.04");
}

}  // namespace
}  // namespace zar::test
