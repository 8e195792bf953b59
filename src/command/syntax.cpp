#include "command/syntax.h"

#include <algorithm>

#include "support/command_text.h"
#include "support/text.h"

namespace zar::cli {

Split split(std::string_view text, char separator) {
  constexpr size_t kNowhere = std::string_view::npos;
  const size_t cut = find_unquoted(text, separator);
  if (cut != kNowhere) return {text.substr(0, cut), text.substr(cut + 1)};
  if (has_open_quote(text) && text.find(separator, text.rfind('"')) != kNowhere) {
    throw Refusal(CLI_MISSING_QUOTE, text);
  }
  return {text, std::nullopt};
}

ValueList split_list(std::string_view text) {
  ValueList list;
  for (const ListKind kind : {ListKind::kComma, ListKind::kPlus}) {
    const char separator = kind == ListKind::kComma ? ',' : '+';
    for (Split cut = split(text, separator); cut.rest; cut = split(text, separator)) {
      if (list.items.empty()) list.kind = kind;
      list.items.push_back(cut.head);
      text = *cut.rest;
    }
  }
  list.items.push_back(text);
  return list;
}

std::string_view unquoted(std::string_view value, uint32_t type, std::string_view error_data) {
  if (!value.starts_with('"')) return value;
  if (!value.ends_with('"')) throw Refusal(CLI_MISSING_QUOTE, error_data);
  if (type == CLD_QUOTED_TEXT) return value;
  value.remove_prefix(1);
  if (!value.empty()) value.remove_suffix(1);
  return value;
}

void require_number(std::string_view value, std::string_view error_data) {
  if (value.empty() || !std::ranges::all_of(value, is_digit)) {
    throw Refusal(CLI_NOT_NUMERIC, error_data);
  }
}

}  // namespace zar::cli
