#include "runtime/date/parser.h"

#include <algorithm>

#include "runtime/date/time_of_day.h"
#include "support/text.h"

// Below, `text` is in capitals and filled up with NULs to the width of a pattern.
namespace zar {
namespace {

using enum DateFormat::Flag;

constexpr size_t kLongestKeywordNumber = 4;

// `text` follows a keyword's separator: no letter, and at most three digits in one run.
bool is_keyword_number(std::string_view text) {
  return std::ranges::none_of(text.substr(0, 3), is_letter) && !is_alphanumeric(text[3]) &&
         !(text[1] == ' ' && is_alphanumeric(text[2]));
}

std::optional<Date> read_numbered_keyword(const DateFormat& format, std::string_view rest) {
  if (!is_date_delimiter(rest[0])) return {};
  rest.remove_prefix(1);
  if (!is_keyword_number(rest)) return {};
  while (!rest.empty() && is_space(rest[0])) rest.remove_prefix(1);
  const int32_t number = leading_number(rest.substr(0, kLongestKeywordNumber));
  if (!format.days.hold(number)) return {};
  return format.base + number;
}

// Unlike add_days, this is not held to the range of valid dates. `days` is -1, 0 or 1.
Date next_to(Date date, int32_t days) {
  const int32_t year = year_of(date);
  const int32_t day = day_of_year(date) + days;
  if (day < 1) return make_date(year - 1, days_in_year(year - 1));
  return day > days_in_year(year) ? make_date(year + 1, 1) : make_date(year, day);
}

std::optional<Date> read_keyword(const DateFormat& format, std::string_view text) {
  if (!text.starts_with(format.text())) return {};
  const std::string_view rest = text.substr(format.text().size());
  if (format.has(kDDD)) return read_numbered_keyword(format, rest);
  if (rest[0] != '\0' && rest[0] != ' ') return {};
  return format.has(kRelative) ? next_to(today(), format.base) : format.base;
}

// Any delimiter stands for any other, except between the numbers of a pattern with MM: there the
// delimiter is all that tells MM/DD/YY from DD.MM.YY.
bool delimiter_fits(const DateFormat& format, size_t place, char c) {
  const std::string_view pattern = format.text();
  if (!format.has(kMM) || place > pattern.find_last_of("DMY")) return !is_alphanumeric(c);
  return pattern[place] == ' ' ? is_space(c) : c == pattern[place];
}

struct Elements {
  bool read(uint32_t flag, std::string_view field) {
    const int32_t number = leading_number(field);
    switch (flag) {
      case kMMM: month_day.month = month_number(field); return true;
      case kMM: month_day.month = number; break;
      case kYY: year = number < kFirstYear ? number + kCentury : number; break;
      case kYYYY: year = number > kBaseYear ? number - kBaseYear : number; break;
      default: month_day.day = number; break;
    }
    return std::ranges::all_of(field, is_digit);
  }

  int32_t year = 0;
  MonthDay month_day{};  // for a pattern with DDD, the day is that of the year
};

std::optional<Elements> read_elements(const DateFormat& format, std::string_view text) {
  Elements elements;
  for (size_t place = 0; place < kDateWidth;) {
    const auto [flag, width] = first_element(format.text().substr(place));
    const bool fits = flag != 0 ? elements.read(flag, text.substr(place, width))
                                : delimiter_fits(format, place, text[place]);
    if (!fits) return {};
    place += width;
  }
  return elements;
}

// DDD takes day 366 in any year: stored dates such as 1999/366 rely on it.
std::optional<Date> read_pattern(const DateFormat& format, std::string_view text) {
  const std::optional<Elements> elements = read_elements(format, text);
  if (!elements) return {};
  const auto [year, month_day] = *elements;
  if (!format.years.hold(year) || !format.days.hold(month_day.day)) return {};
  const std::optional<int32_t> day =
      format.has(kDDD) ? month_day.day : day_of_year(year, month_day);
  if (!day) return {};
  return format.base + make_date(year, *day);
}

std::optional<ParsedDate> read_as(const DateFormat& format, std::string_view text) {
  const std::optional<Date> date =
      format.has(kKeyword) ? read_keyword(format, text) : read_pattern(format, text);
  if (!date) return {};
  return ParsedDate{*date, format.type};
}

// Blanks and then zeros, or zeros and then blanks.
bool is_zeros(std::string_view text) {
  const bool blanks_first = text.starts_with(' ');
  const size_t second_run = text.find_first_not_of(blanks_first ? ' ' : '0');
  return text.find_first_not_of(blanks_first ? '0' : ' ', second_run) == std::string_view::npos;
}

}  // namespace

std::optional<ParsedDate> get_ext_type(const DateFormat& preferred, std::string_view text) {
  std::string copy = upper(terminated(text.substr(0, kDateWidth)));
  copy.resize(kDateWidth, '\0');
  if (const auto parsed = read_as(preferred, copy)) return parsed;
  for (const DateFormat& format : standard_date_formats()) {
    if (const auto parsed = read_as(format, copy)) return parsed;
  }
  if (!is_zeros(terminated(copy))) return {};
  return ParsedDate{kNoDate, ZARDATE_TYPE_ZEROS};
}

}  // namespace zar
