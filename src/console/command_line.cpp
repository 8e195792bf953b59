#include <algorithm>
#include <optional>
#include <string>

#include "console/converter_tools.h"
#include "console/dictionary.h"
#include "console/request.h"
#include "zar/console.h"

namespace zar {
namespace {

enum class Fields { kAsQualifiers, kInReplaceList };

// The first row whose verb and object begin the request's says what its command looks like.
struct CommandForm {
  std::string_view verb;
  std::string_view object;
  std::string_view command;  // empty: the request's own verb
  Fields fields;
  std::string_view ending;
};

// clang-format off
constexpr CommandForm kForms[] = {
    {"LIST",   "",        "SHOW",       Fields::kAsQualifiers,  "DETAIL"},
    {"ALTER",  "OPTIONS", "QXTAPE SET", Fields::kAsQualifiers,  ""},
    {"ALTER",  "",        "UPDATE",     Fields::kInReplaceList, "VERIFY=N"},
    {"DEFINE", "OPTIONS", "QXTAPE SET", Fields::kAsQualifiers,  ""},
    {"DEFINE", "VOLUME",  "CREATE",     Fields::kAsQualifiers,  ""},
    {"DEFINE", "",        "ADD",        Fields::kAsQualifiers,  ""},
    {"DELETE", "VOLUME",  "REMOVE",     Fields::kAsQualifiers,  "VERIFY=N"},
    {"",       "",        "",           Fields::kAsQualifiers,  "VERIFY=N"},
};
// clang-format on

constexpr size_t kLongestColumn = sizeof KPDDAT::colname[0] + KPD_VALUE_SIZE + sizeof "=\"\"";
static_assert(sizeof KPDDAT::verb + sizeof KPDDAT::object + sizeof "  REPLACE=() VERIFY=N" +
                  KPD_MOST_COLUMNS * kLongestColumn <=
              KPD_LINE_SIZE);

CommandForm form_of(const Request& request) {
  CommandForm form = *std::ranges::find_if(kForms, [&](const CommandForm& row) {
    return request.verb().starts_with(row.verb) && request.object().starts_with(row.object);
  });
  if (form.verb == "LIST" && request.object() == "OPTIONS") form.ending = "";
  if (form.command.empty()) form.command = request.verb();
  return form;
}

size_t key_count(const CommandForm& form, std::string_view object) {
  if (form.fields == Fields::kAsQualifiers) return 0;
  return object.starts_with("FILE") ? 2 : 1;
}

Dictionary dictionary_of(std::string_view object) {
  if (object.starts_with("VOLUME")) return VL_valdat;
  if (object.starts_with("FILE")) return FL_valdat;
  if (object.starts_with("OPTIONS")) return OP_valdat;
  return VS_valdat;
}

bool is_plain_word(std::string_view word) {
  return !word.empty() &&
         std::ranges::all_of(word, [](char c) { return is_alphanumeric(c) || c == '_'; });
}

// The parser finds fields in the values of these two, even between quotes.
bool takes_fields(std::string_view name) {
  const std::string keyword = upper(name);
  return text_of("REPLACE").starts_with(keyword) || text_of("VERIFY").starts_with(keyword);
}

bool is_expressible(const RequestColumn& column) {
  return is_plain_word(column.name) && !takes_fields(column.name) &&
         std::ranges::none_of(column.value, [](char c) { return c == '"' || is_control(c); });
}

// A '-' at the end of a line would continue it.
std::string qualifier(std::string_view name, std::string_view value) {
  const bool quote =
      value.find_first_of(" =,+()'") != std::string_view::npos || value.ends_with('-');
  const std::string_view mark = quote ? "\"" : "";
  return std::string(name).append("=").append(mark).append(value).append(mark);
}

// Gives the value as the command takes it, and leaves it so in the request.
std::string_view prepare(std::span<char> field, const coldef* column) {
  const bool blanks = field[0] == ' ' && is_blank(field);
  if (blanks) assign_terminated(field, column && is_number(*column) ? "0" : " ");
  const std::string_view value = trimmed(field);
  if (!blanks && value.size() < field.size()) field[value.size()] = '\0';
  if (!value.starts_with('/') && value.find('\'') == std::string_view::npos) {
    std::ranges::transform(value, field.begin(), to_upper);
  }
  return value;
}

std::optional<std::string> command_line(KPDDAT& record) {
  const Request request(record);
  const auto columns = request.columns();
  const CommandForm form = form_of(request);
  const size_t keys = key_count(form, request.object());
  const bool replaces = form.fields == Fields::kInReplaceList;
  if (!request.is_valid() || !is_plain_word(request.verb()) || !is_plain_word(request.object()) ||
      !std::ranges::all_of(columns, is_expressible) || (replaces && columns.size() <= keys)) {
    return std::nullopt;
  }

  std::string line = std::string(form.command).append(" ").append(request.object()) + ' ';
  for (const RequestColumn& key : columns.first(keys)) {
    line += qualifier(key.name, trimmed(key.value)) + ' ';
  }
  if (replaces) line += "REPLACE=(";
  for (size_t i = keys; i < columns.size(); ++i) {
    const coldef* column = find_column(dictionary_of(request.object()), columns[i].name);
    line += qualifier(columns[i].name, prepare(record.colval[i], column)) + (replaces ? ',' : ' ');
  }
  if (replaces) line.replace(line.size() - 1, 1, ") ");
  return line.append(form.ending);
}

}  // namespace
}  // namespace zar

int Convert_KPDDATtoCommandLine(KPDDAT* request, char* line) {
  line[0] = '\0';
  return zar::serve_request([&] {
    const auto command = zar::command_line(*request);
    if (command) zar::put_text(line, *command);
    return command.has_value();
  });
}
