#include "display/screen.h"

#include <algorithm>

#include "db/code_tables.h"
#include "runtime/date/time_of_day.h"

namespace zar {
namespace {

constexpr size_t kLineWidth = ZARSHOW_LINE_WIDTH;
constexpr size_t kSerialWidth = 6;
constexpr size_t kLongTextWidth = 66;
constexpr size_t kNameRestWidth = 19;
constexpr size_t kDateWidth = 11;
constexpr size_t kTypeNameWidth = 8;

constinit char display_buffer[kMostScreenLines * kLineWidth];

// From a column to the end of its line, short of the newline.
std::span<char> place(int line, int column) {
  return std::span(display_buffer).subspan((line - 1) * kLineWidth, kLineWidth - 1).subspan(column);
}

void put(std::span<char> where, std::string_view text) { text.copy(where.data(), where.size()); }

void put_labels(const ScreenTemplate& layout) {
  assign_padded(display_buffer, "");
  for (int line = 1; line <= layout.lines; ++line) display_buffer[line * kLineWidth - 1] = '\n';
  for (const ShownTitle& title : layout.titles) put(place(title.line, 0), title.text);
  for (const ShownField& field : layout.fields) {
    if (field.label_at == ShownField::kNoLabel) continue;
    put(place(field.line, field.label_at), field.column->name);
    put(place(field.line, field.value_at - 2), ":");
  }
}

// A number that is too wide runs on into the blanks after it; it is never shown by part.
std::string digits(int32_t number, int width, Field room) {
  const std::string text = formatted("%0*d", width, number);
  const bool fits = text.size() <= room.size() && is_blank(room.first(text.size()));
  return fits ? text : std::string(width, '*');
}

std::string date_text(int32_t date, show_info& request) {
  dt_date own{};
  dt_date& record = request.dtrec_p ? *request.dtrec_p : own;
  feedback unused{};
  record.from.date = date;
  assign_terminated(record.to.text, "");
  zardate(&request.dthandle_p, &unused, ZARDATE_TO_PREFERRED, &record);
  return padded(terminated(record.to.text), kDateWidth);
}

std::string code_text(CodeTable table, int32_t code) {
  return std::string(name_of_code(table, code).value_or(table[0]));
}

std::string number_text(ShowFormat format, int32_t number, Field room, show_info& request) {
  using enum ShowFormat;
  switch (format) {
    case kHex: return formatted("%08X", number);
    case kDate: return date_text(number, request);
    case kTime: return padded(format_time(number), kDateWidth);
    case kRecordFormat: return code_text(TM_RECFM_TABLE, number);
    case kLabelType: return code_text(TM_LBLTYPE_TABLE, number);
    case kOperatingSystem: return code_text(TM_OPSYS_TABLE, number);
    case kMedia: return padded(tape_media_name(number), kTypeNameWidth);
    case kDevice: return padded(device_class_name(number), kTypeNameWidth);
    default: return digits(number, 2 + static_cast<int>(format) - static_cast<int>(kDigits2), room);
  }
}

std::string_view field_text(ShowFormat format, Field field) {
  using enum ShowFormat;
  const std::string_view text = terminated(field);
  const std::string_view name = first_word(field);
  switch (format) {
    case kSerial: return text.substr(0, kSerialWidth);
    case kProgram: return text.substr(0, kLongTextWidth);
    case kNameStart: return name.substr(0, kLongTextWidth);
    case kNameRest: return name.substr(std::min(name.size(), kLongTextWidth), kNameRestWidth);
    default: return text;
  }
}

const void* record_for(const ShownField& field, const show_info& request) {
  if (request.kind >= ZARSHOW_VOLSET || !request.record_p) return request.record_p;
  const auto& related = *static_cast<const show_relations*>(request.record_p);
  switch (field.record) {
    case ShownRecord::kVolset: return related.volset;
    case ShownRecord::kVolume: return related.volume;
    default: return related.file;
  }
}

void put_value(const ShownField& field, const void* record, show_info& request) {
  const std::span<char> room = place(field.line, field.value_at);
  if (field.column->is_text())
    return put(room, field_text(field.format, field.column->bytes(record)));
  put(room, number_text(field.format, field.column->number(record), room, request));
}

Status hand_over(const show_info& request, feedback& fb, int lines) {
  const auto print = [&](int first, int count) {
    return request.print_func(request.print_arg1, &fb, request.print_arg2,
                              display_buffer + first * kLineWidth, count);
  };
  if (request.outmode != ZARSHOW_BY_LINE) return print(0, lines);
  for (int line = 0; line < lines - 1; ++line) print(line, 1);
  return print(lines - 1, 1);
}

}  // namespace

Status show_screen(const ScreenTemplate& layout, show_info& request, feedback& fb) {
  put_labels(layout);
  for (const ShownField& field : layout.fields) {
    if (const void* record = record_for(field, request)) put_value(field, record, request);
  }
  request.screen_p = display_buffer;
  return hand_over(request, fb, layout.lines);
}

}  // namespace zar
