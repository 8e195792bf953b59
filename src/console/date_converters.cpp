#include <utility>

#include "console/converter_tools.h"
#include "console/converters.h"
#include "console/shared_dates.h"
#include "runtime/numbers.h"
#include "support/guarded.h"

namespace zar {
namespace {

constexpr int kNoDateService = 1;

constinit const Dates* shared_dates = nullptr;

std::string format_date(Date date) {
  return shared_dates ? shared_dates->format(date) : Dates().format(date);
}

std::optional<Date> parse_date(std::string_view text) noexcept {
  return guarded(std::nullopt,
                 [&] { return shared_dates ? shared_dates->parse(text) : Dates().parse(text); });
}

}  // namespace

SharedDates::SharedDates() : outer_(std::exchange(shared_dates, &dates_)) {}

SharedDates::~SharedDates() { shared_dates = outer_; }

int todate(char* out, const void* field, int /*len*/) {
  put_text(out, "");
  return guarded(kNoDateService, [&] { return put_text(out, format_date(load<Date>(field))); });
}

int totime(char* out, const void* field, int /*len*/) {
  put_text(out, "");
  const auto time = load<TimeOfDay>(field);
  return time == 0 ? 0 : guarded(0, [&] { return put_text(out, format_time(time)); });
}

int fromdate(char* text, char* out, int /*len*/) {
  return put_number(out, parse_date(text).value_or(0));
}

int fromtime(char* text, char* out, int /*len*/) {
  return put_number(out, parse_time(text).value_or(0));
}

int dateval(char* text, int len) { return valid_if(nullval(text, len) == 0 && parse_date(text)); }

int datefmtval(char* text, int len) {
  return valid_if(nullval(text, len) == 0 && Dates::is_format(text));
}

int timeval(char* text, int /*len*/) { return valid_if(parse_time(text).has_value()); }

}  // namespace zar
