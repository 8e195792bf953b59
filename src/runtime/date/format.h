#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/date/calendar.h"
#include "zar/zardate.h"

namespace zar {

// Of a pattern, and of a date as text.
inline constexpr size_t kDateWidth = 11;

// One way to write dates: a pattern such as DD-MMM-YYYY, or a keyword.
struct DateFormat {
  enum Flag : uint32_t {
    kKeyword = 1,
    kYY = 2,
    kYYYY = 4,
    kDD = 8,
    kDDD = 16,  // with kKeyword: it takes a number
    kMM = 32,
    kMMM = 64,
    kRelative = 128,
  };

  struct Bounds {
    constexpr bool hold(int32_t value) const { return value >= least && value <= most; }
    int32_t least;
    int32_t most;
  };

  // A pattern is padded, a keyword is not.
  constexpr std::string_view text() const { return pattern.data(); }
  constexpr bool has(uint32_t any_flag) const { return (flags & any_flag) != 0; }
  constexpr bool covers(Date date) const {
    return years.hold(year_of(date)) && days.hold(day_of_year(date));
  }

  std::array<char, kDateWidth + 1> pattern;
  int32_t base;  // added to what is read; for kRelative, the days from today
  Bounds days;
  Bounds years;
  uint32_t flags;
  zardate_type type;
};

// DD-MMM-YYYY
const DateFormat& default_date_format();

// The formats that are understood whatever the preferred one is, in the order they are tried.
// The first is ZEROS.
std::span<const DateFormat> standard_date_formats();

// The format for the first 11 characters of `pattern`, unless that is not a supported one.
std::optional<DateFormat> create_fmt(std::string_view pattern);

// What a pattern begins with: DD, MMM and so on, or one other character, whose flag is 0.
struct PatternElement {
  uint32_t flag;
  size_t width;
};
PatternElement first_element(std::string_view pattern);

constexpr bool is_date_delimiter(char c) {
  return c == ' ' || c == ',' || c == '-' || c == '.' || c == '/';
}

// `date`, which some format must cover, in 11 characters. A day beyond the end of its year has no
// month, and is written as YYYY/DDD.
std::string write_date(const DateFormat& format, Date date);

}  // namespace zar
