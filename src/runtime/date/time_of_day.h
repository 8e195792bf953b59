#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/date/calendar.h"

namespace zar {

// Hundredths of a second since midnight.
using TimeOfDay = int32_t;

struct Moment {
  Date date;
  TimeOfDay time;
};

// Local time.
Moment now();
inline Date today() { return now().date; }

struct ClockTime {
  int32_t hours;
  int32_t minutes;
  int32_t seconds;
  int32_t hundredths;
};

ClockTime clock_time(TimeOfDay time);

// hh:mm:ss.cc
std::string format_time(TimeOfDay time);

// Both read the first 11 characters as hh:mm[:ss[.cc]]: up to 24:00, and up to 99 hours.
std::optional<TimeOfDay> parse_time(std::string_view text);
std::optional<TimeOfDay> parse_elapsed_time(std::string_view text);

}  // namespace zar
