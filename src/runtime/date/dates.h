#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/date/calendar.h"
#include "runtime/date/format.h"
#include "runtime/date/parser.h"
#include "runtime/date/time_of_day.h"

// The date service as the library itself calls it. What needs no format is in calendar.h
// (add_days, days_between, is_valid_date) and time_of_day.h (now, today, parse_time, format_time).
namespace zar {

inline constexpr std::string_view kInvalidDateText = "**INVALID**";

// Reads and writes dates in a preferred format. Making one reads the logical-name table, so keep
// it for a whole session or selection; after that it touches no file and allocates nothing.
class Dates {
 public:
  // With the site's format: QXR_DATEFMT, else QX_ZAR_DATEFMT, else DD-MMM-YYYY.
  Dates();

  // Whether set_format would take the pattern.
  static bool is_format(std::string_view pattern);

  // "DEFAULT" is the site's format. A pattern that is not supported changes nothing.
  [[nodiscard]] bool set_format(std::string_view pattern);

  // A date, a retention keyword, TODAY and the like, or zeros. Only 11 characters count.
  std::optional<Date> parse(std::string_view text) const;

  // Always 11 characters: blanks for kNoDate, kInvalidDateText for a value that means nothing.
  std::string format(Date date) const;

  const DateFormat& preferred() const { return preferred_; }

  // The first format whose bounds hold `date`, the preferred one before the others; or null.
  const DateFormat* get_int_fmt(Date date) const;

  // The format that `date` is shown in, or null.
  const DateFormat* display_format(Date date) const;

 private:
  DateFormat preferred_;
};

constexpr bool asks_for_default_format(std::string_view pattern) {
  return pattern.starts_with("DEFAULT");
}

}  // namespace zar
