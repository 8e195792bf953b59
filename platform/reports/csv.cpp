#include "reports/csv.h"

#include <cstring>

#include "support/text.h"

namespace zar::reports {
namespace {

constexpr const char* kSpecial = "\",\r\n";
constexpr std::string_view kRecordEnd = "\r\n";

// A selection writes millions of short fields, so the stream is locked once a record.
void put(FILE* stream, std::string_view text) {
  for (const char c : text) putc_unlocked(c, stream);
}

void put_quoted(FILE* stream, std::string_view text) {
  put(stream, "\"");
  for (const char& c : text) put(stream, c == '"' ? "\"\"" : std::string_view(&c, 1));
  put(stream, "\"");
}

void put_field(FILE* stream, const char* text) {
  const size_t plain = std::strcspn(text, kSpecial);
  if (text[plain] == '\0') {
    put(stream, {text, plain});
  } else {
    put_quoted(stream, text);
  }
}

std::string_view take_until(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

std::optional<std::string> take_field(std::string_view& text) {
  if (!take(text, "\"")) return std::string(take_until(text, kSpecial));
  std::string field(take_until(text, "\""));
  while (take(text, "\"\"")) field.append("\"").append(take_until(text, "\""));
  if (!take(text, "\"")) return std::nullopt;
  return field;
}

}  // namespace

bool write_record(FILE* stream, std::span<const char* const> fields) {
  flockfile(stream);
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) put(stream, ",");
    put_field(stream, fields[i] ? fields[i] : "");
  }
  put(stream, kRecordEnd);
  funlockfile(stream);
  return std::ferror(stream) == 0;
}

std::optional<Record> take_record(std::string_view& text) {
  Record record;
  do {
    auto field = take_field(text);
    if (!field) return std::nullopt;
    record.push_back(std::move(*field));
  } while (take(text, ","));
  if (!take(text, kRecordEnd)) return std::nullopt;
  return record;
}

}  // namespace zar::reports
