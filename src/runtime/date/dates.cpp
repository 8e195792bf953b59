#include "runtime/date/dates.h"

#include "qx/common.h"
#include "runtime/logical_names.h"

namespace zar {
namespace {

DateFormat site_format() {
  const char* chosen = QXgetenv("QXR_DATEFMT");
  const std::string pattern = chosen ? chosen : logical_name("QX_ZAR_DATEFMT").value_or("");
  return create_fmt(pattern).value_or(default_date_format());
}

}  // namespace

Dates::Dates() : preferred_(site_format()) {}

bool Dates::is_format(std::string_view pattern) {
  return asks_for_default_format(pattern) || create_fmt(pattern);
}

bool Dates::set_format(std::string_view pattern) {
  if (pattern == preferred_.text()) return true;
  const std::optional<DateFormat> chosen =
      asks_for_default_format(pattern) ? site_format() : create_fmt(pattern);
  if (chosen) preferred_ = *chosen;
  return chosen.has_value();
}

std::optional<Date> Dates::parse(std::string_view text) const {
  const std::optional<ParsedDate> parsed = get_ext_type(preferred_, text);
  if (!parsed) return {};
  return parsed->date;
}

std::string Dates::format(Date date) const {
  const DateFormat* shown_in = display_format(date);
  return shown_in ? write_date(*shown_in, date) : std::string(kInvalidDateText);
}

const DateFormat* Dates::get_int_fmt(Date date) const {
  if (preferred_.covers(date)) return &preferred_;
  for (const DateFormat& standard : standard_date_formats()) {
    if (standard.covers(date)) return &standard;
  }
  return nullptr;
}

const DateFormat* Dates::display_format(Date date) const {
  return is_valid_date(date) ? &preferred_ : get_int_fmt(date);
}

}  // namespace zar
