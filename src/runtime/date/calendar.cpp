#include "runtime/date/calendar.h"

namespace zar {
namespace {

struct Month {
  std::string_view name;
  int32_t days;
};

constexpr Month month[] = {{"UNKNOWN", 0},  {"JANUARY", 31},   {"FEBRUARY", 28}, {"MARCH", 31},
                           {"APRIL", 30},   {"MAY", 31},       {"JUNE", 30},     {"JULY", 31},
                           {"AUGUST", 31},  {"SEPTEMBER", 30}, {"OCTOBER", 31},  {"NOVEMBER", 30},
                           {"DECEMBER", 31}};
constexpr int32_t kFebruary = 2;
constexpr int32_t kDecember = 12;

constexpr std::string_view day_of_week[] = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                            "FRIDAY", "SATURDAY", "SUNDAY"};
constexpr int32_t kWeek = 7;
constexpr int32_t kWorkingWeek = 5;

constexpr int32_t days_in_month(int32_t year, int32_t number) {
  return month[number].days + (number == kFebruary && is_leap_year(year));
}

// Day 1 is 1 January of the year 1, a Monday.
constexpr int32_t day_number(Date date) {
  const int32_t years = year_of(date) + kBaseYear - 1;
  return years * 365 + years / 4 - years / 100 + years / 400 + day_of_year(date);
}

constexpr int32_t new_years_day(int32_t year) { return day_number(make_date(year, 1)); }

std::optional<Date> date_of(int64_t number) {
  if (number < new_years_day(kFirstYear) || number >= new_years_day(kLastYear + 1)) return {};
  const auto day = static_cast<int32_t>(number);
  int32_t year = kFirstYear + (day - new_years_day(kFirstYear)) / 366;
  while (day >= new_years_day(year + 1)) ++year;
  return make_date(year, day - new_years_day(year) + 1);
}

}  // namespace

std::optional<Date> add_days(Date date, int64_t days) {
  if (!is_valid_date(date)) return {};
  return date_of(day_number(date) + days);
}

// From a Saturday or a Sunday, even no days at all carry past Friday and so add a weekend.
std::optional<Date> add_working_days(Date date, int64_t days) {
  const int64_t rest = days % kWorkingWeek;
  const int64_t weekends = (static_cast<int>(weekday_of(date)) + rest) / kWorkingWeek;
  return add_days(date, days / kWorkingWeek * kWeek + rest + weekends * (kWeek - kWorkingWeek));
}

std::optional<Date> add_years(Date date, int64_t years) {
  const int64_t year = year_of(date) + years;
  if (!is_valid_date(date) || year < kFirstYear || year > kLastYear) return {};
  const Date result = make_date(static_cast<int32_t>(year), day_of_year(date));
  if (!is_valid_date(result)) return {};
  return result;
}

int32_t days_between(Date from, Date to) { return day_number(to) - day_number(from); }

MonthDay month_day_of(Date date) {
  const int32_t year = year_of(date);
  MonthDay result{1, day_of_year(date)};
  while (result.month < kDecember && result.day > days_in_month(year, result.month)) {
    result.day -= days_in_month(year, result.month++);
  }
  return result;
}

std::optional<int32_t> day_of_year(int32_t year, MonthDay month_day) {
  auto [number, day] = month_day;
  if (number < 1 || number > kDecember || day < 1 || day > days_in_month(year, number)) return {};
  while (--number > 0) day += days_in_month(year, number);
  return day;
}

std::string_view month_name(int32_t number) { return month[number].name; }

int32_t month_number(std::string_view abbreviation) {
  for (int32_t number = 1; number <= kDecember; ++number) {
    if (month[number].name.starts_with(abbreviation)) return number;
  }
  return 0;
}

Weekday weekday_of(Date date) { return static_cast<Weekday>((day_number(date) - 1) % kWeek); }

std::string_view weekday_name(Weekday weekday) { return day_of_week[static_cast<int>(weekday)]; }

}  // namespace zar
