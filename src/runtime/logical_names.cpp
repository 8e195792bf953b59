#include "runtime/logical_names.h"

#include <algorithm>

#include "qx/common.h"
#include "support/descriptor.h"
#include "support/text.h"

namespace zar {
namespace {

using Case = LogicalNameTable::Case;

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr size_t kLongestLineWritten = 255;
constexpr size_t kLongestLineRead = 511;  // the rest of a longer one counts as the next line

std::string_view take_line(std::string_view& text) {
  const size_t length = std::min(text.find('\n'), kLongestLineRead - 1) + 1;
  const std::string_view line = text.substr(0, length);
  text.remove_prefix(line.size());
  return line;
}

std::optional<std::string_view> gettoken(std::string_view& line) {
  const size_t start = line.find_first_not_of(kWhiteSpace);
  if (start == std::string_view::npos) return {};
  const bool quoted = line[start] == '"';
  line.remove_prefix(quoted ? start + 1 : start);
  const std::string_view token = line.substr(0, line.find_first_of(quoted ? "\"\n" : kWhiteSpace));
  line.remove_prefix(std::min(token.size() + 1, line.size()));
  return token;
}

struct Entry {
  std::string_view line;
  std::string_view value;
};

std::optional<Entry> find_entry(std::string_view text, std::string_view name, Case letters) {
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    std::string_view rest = terminated(line);
    const std::optional<std::string_view> first = gettoken(rest);
    if (first && (letters == Case::kBlind ? equals_ignoring_case(*first, name) : *first == name)) {
      return Entry{line, gettoken(rest).value_or("")};
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> logical_name(std::string_view name) {
  return LogicalNameTable::read(kSiteTable).translate(name);
}

std::string LogicalNameTable::path_of(std::string_view table) {
  const char* directory = QXgetenv("QX_ZAR_ROOT");
  return (directory ? std::string(directory) + '/' : std::string()).append(table);
}

LogicalNameTable LogicalNameTable::read(std::string_view table) {
  return LogicalNameTable(read_file(path_of(table)).value_or(""));
}

std::optional<std::string> LogicalNameTable::definition(std::string_view name,
                                                        std::string_view value) {
  const std::string_view quote = value.find(' ') == std::string_view::npos ? "" : "\"";
  std::string line(name);
  line.append(" ").append(quote).append(value).append(quote).append("\n");
  const std::optional<Entry> entry = find_entry(line, name, Case::kExact);
  const bool reads_back = entry && entry->line == line && entry->value == value;
  if (!reads_back || line.size() > kLongestLineWritten) return {};
  return line;
}

std::optional<std::string> LogicalNameTable::translate(std::string_view name, Case letters) const {
  const std::optional<Entry> entry = find_entry(text_, name, letters);
  if (!entry) return {};
  return std::string(entry->value);
}

bool LogicalNameTable::remove(std::string_view name) {
  const std::optional<Entry> entry = find_entry(text_, name, Case::kExact);
  if (entry) text_.erase(entry->line.data() - text_.data(), entry->line.size());
  return entry.has_value();
}

// An editor may have left the last line without its end.
void LogicalNameTable::append(std::string_view line) {
  if (!text_.empty() && text_.back() != '\n') text_ += '\n';
  text_ += line;
}

}  // namespace zar
