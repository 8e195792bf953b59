#include "runtime/date/time_of_day.h"

#include <ctime>

#include "support/text.h"

namespace zar {
namespace {

constexpr TimeOfDay kSecond = 100;
constexpr TimeOfDay kMinute = 60 * kSecond;
constexpr TimeOfDay kHour = 60 * kMinute;
constexpr TimeOfDay kDay = 24 * kHour;
constexpr long kNanosecondsInHundredth = 10'000'000;

constexpr size_t kShortestText = 5;
constexpr size_t kLongestText = 11;

constexpr TimeOfDay time_of(ClockTime clock) {
  return clock.hours * kHour + clock.minutes * kMinute + clock.seconds * kSecond + clock.hundredths;
}

// Takes one or two digits and the separator after them. A field beyond the text's end is 0.
bool take_field(std::string_view& text, int32_t& value) {
  value = 0;
  if (text.empty()) return true;
  if (!is_digit(text[0])) return false;
  const size_t digits = text.size() > 1 && is_digit(text[1]) ? 2 : 1;
  value = leading_number(text.substr(0, digits));
  text.remove_prefix(digits);
  if (text.empty()) return true;
  if (text[0] != ':' && text[0] != '.') return false;
  text.remove_prefix(1);
  return true;
}

// Two digits at least. A selection formats millions of times, which printf would slow.
std::string& append_field(std::string& text, int32_t value) {
  const std::string digits = std::to_string(value);
  if (digits.size() < 2) text += '0';
  return text += digits;
}

}  // namespace

Moment now() {
  timespec clock{};
  clock_gettime(CLOCK_REALTIME, &clock);
  tm local{};
  localtime_r(&clock.tv_sec, &local);
  const auto hundredths = static_cast<int32_t>(clock.tv_nsec / kNanosecondsInHundredth);
  return {make_date(local.tm_year, local.tm_yday + 1),
          time_of({local.tm_hour, local.tm_min, local.tm_sec, hundredths})};
}

ClockTime clock_time(TimeOfDay time) {
  return {time / kHour, time % kHour / kMinute, time % kMinute / kSecond, time % kSecond};
}

std::string format_time(TimeOfDay time) {
  const auto [hours, minutes, seconds, hundredths] = clock_time(time);
  std::string text;
  append_field(text, hours) += ':';
  append_field(text, minutes) += ':';
  append_field(text, seconds) += '.';
  append_field(text, hundredths);
  return text;
}

std::optional<TimeOfDay> parse_elapsed_time(std::string_view text) {
  text = terminated(text.substr(0, kLongestText));
  if (text.size() < kShortestText) return {};
  ClockTime clock{};
  for (int32_t* field : {&clock.hours, &clock.minutes, &clock.seconds, &clock.hundredths}) {
    if (!take_field(text, *field)) return {};
  }
  if (clock.minutes * kMinute >= kHour || clock.seconds * kSecond >= kMinute) return {};
  return time_of(clock);
}

std::optional<TimeOfDay> parse_time(std::string_view text) {
  const std::optional<TimeOfDay> time = parse_elapsed_time(text);
  if (!time || *time > kDay) return {};
  return time;
}

}  // namespace zar
