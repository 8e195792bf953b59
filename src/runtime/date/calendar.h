#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zar {

// An internal date: (year - 1900) * 1000 + day of year, kNoDate, or a retention keyword.
using Date = int32_t;

inline constexpr Date kNoDate = 0;
inline constexpr Date kPermanent = 9999999;

// A `year` in the date service is counted from kBaseYear, as an internal date holds it.
inline constexpr int32_t kBaseYear = 1900;
inline constexpr int32_t kFirstYear = 60;
inline constexpr int32_t kLastYear = 199;
inline constexpr int32_t kCentury = 100;
inline constexpr int32_t kYearUnit = 1000;

constexpr int32_t year_of(Date date) { return date / kYearUnit; }
constexpr int32_t day_of_year(Date date) { return date % kYearUnit; }
constexpr Date make_date(int32_t year, int32_t day) { return year * kYearUnit + day; }

constexpr bool is_leap_year(int32_t year) {
  const int32_t full = year + kBaseYear;
  return full % 400 == 0 || (full % 4 == 0 && full % 100 != 0);
}

constexpr int32_t days_in_year(int32_t year) { return is_leap_year(year) ? 366 : 365; }

// A day of the years 1960 to 2099; neither kNoDate nor a keyword.
constexpr bool is_valid_date(Date date) {
  const int32_t year = year_of(date);
  const int32_t day = day_of_year(date);
  return year >= kFirstYear && year <= kLastYear && day >= 1 && day <= days_in_year(year);
}

// Each gives nothing when `date` or the result is not a valid date. The count may be negative.
std::optional<Date> add_days(Date date, int64_t days);
std::optional<Date> add_working_days(Date date, int64_t days);
std::optional<Date> add_years(Date date, int64_t years);

// Negative when `to` is the earlier. Neither need be valid: a keyword counts as a far year.
int32_t days_between(Date from, Date to);

struct MonthDay {
  int32_t month;  // 1 to 12
  int32_t day;
};

// The day of the year must not lie beyond the year's end.
MonthDay month_day_of(Date date);

// Nothing when the year has no such day.
std::optional<int32_t> day_of_year(int32_t year, MonthDay month_day);

std::string_view month_name(int32_t month);

// The month that three capitals stand for, or 0.
int32_t month_number(std::string_view abbreviation);

enum class Weekday { kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday };

// Of a valid date.
Weekday weekday_of(Date date);
std::string_view weekday_name(Weekday weekday);

}  // namespace zar
