#include "runtime/date/format.h"

#include <algorithm>

#include "support/text.h"

namespace zar {
namespace {

using enum DateFormat::Flag;

constexpr DateFormat::Bounds kRealYears = {kFirstYear, kLastYear};
constexpr DateFormat::Bounds kDaysOfYear = {1, 366};
constexpr DateFormat::Bounds kDaysOfMonth = {1, 31};

// clang-format off
constexpr DateFormat typ_dflt =
  {{"DD-MMM-YYYY"},       0, {0, 366},    kRealYears,   kYYYY | kMMM | kDD,   ZARDATE_TYPE_DATE};

// Of two names for one value, the first is the one that is shown.
constexpr DateFormat typ_tbl[] = {
  {{"ZEROS"},             0, {0, 0},      {0, 0},       kKeyword,             ZARDATE_TYPE_ZEROS},
  {{"USER"},        9988000, {0, 366},    {9988, 9988}, kKeyword | kDDD,      ZARDATE_TYPE_USER},
  {{"STATS"},       9989000, {0, 999},    {9989, 9989}, kKeyword | kDDD,      ZARDATE_TYPE_STATS},
  {{"CATALOG"},     9990000, {0, 0},      {9990, 9990}, kKeyword,             ZARDATE_TYPE_CATALOG},
  {{"CATLG"},       9990000, {1, 366},    {9990, 9990}, kKeyword | kDDD,      ZARDATE_TYPE_CATALOG},
  {{"CATLG"},       9990000, {0, 0},      {9990, 9990}, kKeyword,             ZARDATE_TYPE_CATALOG},
  {{"MSG"},         9991000, {1, 50},     {9991, 9991}, kKeyword | kDDD,      ZARDATE_TYPE_MSG},
  {{"RETPD"},       9992000, {0, 999},    {9992, 9992}, kKeyword | kDDD,      ZARDATE_TYPE_RETPD},
  {{"RETPY"},       9993000, {1, 999},    {9993, 9993}, kKeyword | kDDD,      ZARDATE_TYPE_RETPY},
  {{"FOREIGN"},     9998000, {0, 0},      {9998, 9998}, kKeyword,             ZARDATE_TYPE_FOREIGN},
  {{"LDATE"},       9998000, {1, 366},    {9998, 9998}, kKeyword | kDDD,      ZARDATE_TYPE_LDATE},
  {{"CYCLE"},       9999000, {1, 99},     {9999, 9999}, kKeyword | kDDD,      ZARDATE_TYPE_CYCLE},
  {{"PERMANENT"}, kPermanent, {999, 999}, {9999, 9999}, kKeyword,             ZARDATE_TYPE_PERMANENT},
  {{"PERM"},      kPermanent, {999, 999}, {9999, 9999}, kKeyword,             ZARDATE_TYPE_PERMANENT},
  {{"YYYY/DDD   "},       0, kDaysOfYear, kRealYears,   kYYYY | kDDD,         ZARDATE_TYPE_DATE},
  {{"YYDDD      "},       0, kDaysOfYear, {60, 99},     kYY | kDDD,           ZARDATE_TYPE_DATE},
  typ_dflt,
  {{"TODAY"},             0, kDaysOfYear, kRealYears,   kKeyword | kRelative, ZARDATE_TYPE_DATE},
  {{"TOMORROW"},          1, kDaysOfYear, kRealYears,   kKeyword | kRelative, ZARDATE_TYPE_DATE},
  {{"YESTERDAY"},        -1, kDaysOfYear, kRealYears,   kKeyword | kRelative, ZARDATE_TYPE_DATE},
  {{"YYYY/DDD   "}, 1900000, {999, 999},  {8099, 8099}, kYYYY | kDDD,         ZARDATE_TYPE_KEYWORD_AS_DATE},
  {{"YYYY/DDD   "}, 1900000, {0, 366},    {8088, 8099}, kYYYY | kDDD,         ZARDATE_TYPE_KEYWORD_AS_DATE},
};
// clang-format on

constexpr std::string_view kYearAndDay = "YYYY/DDD";
constexpr size_t kKeywordDigits = 3;

constexpr uint32_t kSupportedElements[] = {kYYYY | kDDD, kYYYY | kMM | kDD, kYYYY | kMMM | kDD,
                                           kYY | kMM | kDD, kYY | kMMM | kDD};

// Fills the field with the last digits of `value`.
void put_digits(std::span<char> field, int32_t value) {
  for (size_t place = field.size(); place-- > 0; value /= 10) {
    field[place] = static_cast<char>('0' + value % 10);
  }
}

std::string write_keyword(const DateFormat& format, Date date) {
  std::string text = padded(format.type == ZARDATE_TYPE_ZEROS ? "" : format.text(), kDateWidth);
  if (format.has(kDDD)) {
    const size_t end = format.text().size();
    text[end] = '/';
    put_digits(std::span(text).subspan(end + 1, kKeywordDigits), day_of_year(date));
  }
  return text;
}

// Every element is as wide as what it stands for, so the date is written over its pattern.
std::string write_pattern(std::string_view pattern, Date date) {
  const MonthDay month_day = month_day_of(date);
  std::string text = padded(pattern, kDateWidth);
  for (size_t place = 0; place < pattern.size();) {
    const auto [flag, width] = first_element(pattern.substr(place));
    const std::span<char> field = std::span(text).subspan(place, width);
    switch (flag) {
      case kYY:
      case kYYYY: put_digits(field, year_of(date) + kBaseYear); break;
      case kDD: put_digits(field, month_day.day); break;
      case kDDD: put_digits(field, day_of_year(date)); break;
      case kMM: put_digits(field, month_day.month); break;
      case kMMM: assign_padded(field, month_name(month_day.month)); break;
      default: break;
    }
    place += width;
  }
  return text;
}

}  // namespace

const DateFormat& default_date_format() { return typ_dflt; }

std::span<const DateFormat> standard_date_formats() { return typ_tbl; }

PatternElement first_element(std::string_view pattern) {
  if (pattern.starts_with("DDD")) return {kDDD, 3};
  if (pattern.starts_with("DD")) return {kDD, 2};
  if (pattern.starts_with("MMM")) return {kMMM, 3};
  if (pattern.starts_with("MM")) return {kMM, 2};
  if (pattern.starts_with("YYYY")) return {kYYYY, 4};
  if (pattern.starts_with("YY")) return {kYY, 2};
  return {0, 1};
}

std::optional<DateFormat> create_fmt(std::string_view pattern) {
  DateFormat format{.years = kRealYears, .type = ZARDATE_TYPE_DATE};
  assign_terminated(format.pattern, upper(padded(terminated(pattern), kDateWidth)));
  for (std::string_view rest = format.text(); !rest.empty();) {
    const auto [flag, width] = first_element(rest);
    if (flag == 0 && !is_date_delimiter(rest[0])) return {};
    format.flags |= flag;
    rest.remove_prefix(width);
  }
  if (std::ranges::count(kSupportedElements, format.flags) == 0) return {};
  format.days = format.has(kDDD) ? kDaysOfYear : kDaysOfMonth;
  return format;
}

std::string write_date(const DateFormat& format, Date date) {
  if (format.has(kKeyword)) return write_keyword(format, date);
  const bool lacks_month = format.has(kDD) && day_of_year(date) > days_in_year(year_of(date));
  return write_pattern(lacks_month ? kYearAndDay : format.text(), date);
}

}  // namespace zar
