#include "runtime/date/requests.h"

#include "support/text.h"

namespace zar {
namespace {

// A job-file word has the year in its upper half, and holds a keyword's year less this much.
constexpr int32_t kJfcbYearUnit = 65536;
constexpr int32_t kJfcbKeywordYears = 9900;

void put_text(dt_area& area, std::string_view text) {
  assign_terminated(std::span(area.text).first(text.size() + 1), text);
}

DateFailure unless(bool holds, zardate_error error) { return holds ? DateFailure() : error; }

template <class T>
DateFailure deliver(const std::optional<T>& result, T& field, zardate_error error) {
  if (result) field = *result;
  return unless(result.has_value(), error);
}

using Addition = std::optional<Date> (*)(Date, int64_t);

DateFailure add(Addition addition, int64_t count, dt_date& record) {
  if (!is_valid_date(record.to.date)) return ZARDATE_INVALID_TO_DATE;
  return deliver(addition(record.to.date, count), record.new_date.date, ZARDATE_INVALID_NEW_DATE);
}

DateFailure subtract(Addition addition, int64_t count, dt_date& record) {
  if (!is_valid_date(record.from.date)) return ZARDATE_INVALID_FROM_DATE;
  return deliver(addition(record.from.date, -count), record.new_date.date,
                 ZARDATE_INVALID_NEW_DATE);
}

DateFailure num_days(dt_date& record) {
  record.days = days_between(record.from.date, record.to.date);
  return unless(record.days >= 0, ZARDATE_NEGATIVE_DAYS);
}

bool go_together(ParsedDate a, ParsedDate b) {
  if (a.type == ZARDATE_TYPE_ZEROS || b.type == ZARDATE_TYPE_ZEROS) return true;
  switch (a.type) {
    case ZARDATE_TYPE_DATE:
    case ZARDATE_TYPE_FOREIGN:
    case ZARDATE_TYPE_LDATE:
    case ZARDATE_TYPE_CATALOG:
    case ZARDATE_TYPE_PERMANENT: return a.type == b.type;
    case ZARDATE_TYPE_CYCLE: return a.date == b.date;
    default: return false;
  }
}

DateFailure kwd_conflict(const Dates& dates, const dt_date& record) {
  const DateFormat* to = dates.get_int_fmt(record.to.date);
  const DateFormat* from = dates.get_int_fmt(record.from.date);
  if (!to) return ZARDATE_INVALID_TO_DATE;
  if (!from) return ZARDATE_INVALID_FROM_DATE;
  return unless(go_together({record.to.date, to->type}, {record.from.date, from->type}),
                ZARDATE_KEYWORD_CONFLICT);
}

DateFailure return_date(dt_date& record) {
  const Moment moment = now();
  record.to.date = moment.date;
  record.time = moment.time;
  return {};
}

DateFailure return_type(const Dates& dates, dt_date& record) {
  const DateFormat* format = dates.get_int_fmt(record.to.date);
  if (!format) return ZARDATE_UNSUPPORTED_FORMAT;
  record.type = format->type;
  return {};
}

DateFailure from_external(const Dates& dates, std::string_view text, dt_date& record) {
  const std::optional<ParsedDate> parsed = get_ext_type(dates.preferred(), text);
  if (!parsed) return ZARDATE_UNSUPPORTED_FORMAT;
  record.to.date = parsed->date;
  record.type = parsed->type;
  return {};
}

DateFailure set_keyword(const Dates& dates, dt_date& record) {
  if (!record.pattern) return ZARDATE_UNSUPPORTED_FORMAT;
  return from_external(dates, formatted("%s%03d", record.pattern, record.days), record);
}

DateFailure to_text(const DateFormat* format, dt_date& record) {
  if (!format) {
    put_text(record.to, kInvalidDateText);
    return ZARDATE_UNSUPPORTED_FORMAT;
  }
  put_text(record.to, write_date(*format, record.from.date));
  if (!format->has(DateFormat::kKeyword)) record.type = format->type;
  return {};
}

DateFailure to_external(const Dates& dates, dt_date& record) {
  const DateFormat* covering = dates.get_int_fmt(record.from.date);
  if (!covering || covering->has(DateFormat::kKeyword)) return to_text(covering, record);
  const std::string_view pattern = text_of(record.pattern);
  const std::optional<DateFormat> format =
      asks_for_default_format(pattern) ? default_date_format() : create_fmt(pattern);
  return to_text(format ? &*format : nullptr, record);
}

void explode_weekday(Weekday weekday, dt_exploded& block) {
  assign_padded(block.weekday, weekday_name(weekday));
  assign_padded(block.short_weekday, weekday_name(weekday));
  block.weekday_number = "2345671"[static_cast<int>(weekday)];
  block.weekend = weekday >= Weekday::kSaturday ? 'E' : 'W';
}

DateFailure to_exploded(const Dates& dates, Date date, dt_exploded& block) {
  if (!is_valid_date(date)) return ZARDATE_INVALID_FROM_DATE;
  const std::string_view pattern = dates.get_int_fmt(date)->text();
  const auto [month, day] = month_day_of(date);
  assign_padded(block.format, pattern);
  assign_padded(block.short_format, pattern);
  explode_weekday(weekday_of(date), block);
  block.leap = is_leap_year(year_of(date)) ? '1' : '0';
  block.date = date;
  assign_padded(block.month, month_name(month));
  assign_padded(block.short_month, month_name(month));
  assign_terminated(block.digits, formatted("%02d%02d%04d%03d", month, day,
                                            year_of(date) + kBaseYear, day_of_year(date)));
  return {};
}

DateFailure to_hdr1(dt_date& record) {
  const Date date = record.from.date;
  if (!is_valid_date(date)) return ZARDATE_INVALID_FROM_DATE;
  const char century = year_of(date) < kCentury ? ' ' : '0';
  put_text(record.to,
           formatted("%c%02d%03d", century, year_of(date) % kCentury, day_of_year(date)));
  return {};
}

DateFailure from_hdr1(dt_date& record) {
  const char century = record.from.text[0];
  const int32_t number = leading_number(terminated(record.from.text));
  if ((century != ' ' && century != '0') || year_of(number) > kLastYear) {
    return ZARDATE_INVALID_TO_DATE;
  }
  const Date date = number + (century == '0' ? make_date(kCentury, 0) : 0);
  if (!is_valid_date(date)) return ZARDATE_INVALID_TO_DATE;
  record.to.date = date;
  return {};
}

DateFailure to_jfcb(const Dates& dates, dt_date& record) {
  const Date date = record.from.date;
  const DateFormat* format = dates.get_int_fmt(date);
  if (!format) return ZARDATE_INVALID_FROM_DATE;
  const int32_t year = year_of(date) - (format->has(DateFormat::kKeyword) ? kJfcbKeywordYears : 0);
  record.to.word = year * kJfcbYearUnit + day_of_year(date);
  return {};
}

DateFailure from_jfcb(const Dates& dates, dt_date& record) {
  const bool keyword = text_of(record.pattern).starts_with("KEY");
  const int32_t year = record.from.word / kJfcbYearUnit + (keyword ? kJfcbKeywordYears : 0);
  const int32_t day = record.from.word % kJfcbYearUnit;
  const Date date = make_date(year, day);
  const DateFormat* format = dates.get_int_fmt(date);
  const bool spills_into_year = day_of_year(date) != day;
  if (!format || spills_into_year) return ZARDATE_INVALID_TO_DATE;
  record.to.date = date;
  record.type = format->type;
  return {};
}

}  // namespace

DateFailure run_date_request(Dates& dates, int32_t request, dt_date& record) {
  switch (request) {
    case ZARDATE_ADD_DAYS: return add(add_days, record.days, record);
    case ZARDATE_ADD_WORK: return add(add_working_days, record.days, record);
    case ZARDATE_ADD_YEARS: return add(add_years, record.years, record);
    case ZARDATE_SUB_DAYS: return subtract(add_days, record.days, record);
    case ZARDATE_SUB_YEARS: return subtract(add_years, record.years, record);
    case ZARDATE_NUM_DAYS: return num_days(record);
    case ZARDATE_KWD_CONFLICT: return kwd_conflict(dates, record);
    case ZARDATE_RETURN_DATE: return return_date(record);
    case ZARDATE_RETURN_TYPE: return return_type(dates, record);
    case ZARDATE_FROM_EXTERNAL: return from_external(dates, terminated(record.from.text), record);
    case ZARDATE_SET_KEYWORD: return set_keyword(dates, record);
    case ZARDATE_TO_PREFERRED: return to_text(dates.display_format(record.from.date), record);
    case ZARDATE_TO_EXTERNAL: return to_external(dates, record);
    case ZARDATE_TO_EXPLODED: return to_exploded(dates, record.from.date, record.to.exploded);
    case ZARDATE_TO_HDR1: return to_hdr1(record);
    case ZARDATE_FROM_HDR1: return from_hdr1(record);
    case ZARDATE_TO_JFCB: return to_jfcb(dates, record);
    case ZARDATE_FROM_JFCB: return from_jfcb(dates, record);
    case ZARDATE_SET_FORMAT:
      return unless(dates.set_format(text_of(record.pattern)), ZARDATE_UNSUPPORTED_FORMAT);
    case ZARDATE_TEST_FORMAT:
      return unless(Dates::is_format(text_of(record.pattern)), ZARDATE_UNSUPPORTED_FORMAT);
    case ZARDATE_EXT_TIME:
      return deliver(parse_time(terminated(record.from.text)), record.time, ZARDATE_INVALID_TIME);
    case ZARDATE_EXT_TIME_LONG:
      return deliver(parse_elapsed_time(terminated(record.from.text)), record.time,
                     ZARDATE_INVALID_TIME);
    default: return ZARDATE_INVALID_REQUEST;
  }
}

}  // namespace zar
