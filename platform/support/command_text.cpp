#include "support/command_text.h"

#include <algorithm>

#include "support/text.h"

namespace zar {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view stripped(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string_view> words_of(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != kNowhere;) {
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

size_t find_unquoted(std::string_view text, char wanted) {
  bool quoted = false;
  for (size_t place = 0; place < text.size(); ++place) {
    if (text[place] == wanted && !quoted) return place;
    if (text[place] == '"') quoted = !quoted;
  }
  return kNowhere;
}

bool has_open_quote(std::string_view text) { return std::ranges::count(text, '"') % 2 != 0; }

std::string upper_command(std::string_view line) {
  const size_t slash = find_unquoted(line, '/');
  if (slash == kNowhere) return upper(line);
  const size_t equals = line.rfind('=', slash);
  const size_t start = equals == kNowhere ? 0 : equals;
  const size_t end = slash + std::min(find_unquoted(line.substr(slash), ' '), line.size() - slash);
  return upper(line.substr(0, start)).append(line, start, end - start) + upper(line.substr(end));
}

}  // namespace zar
