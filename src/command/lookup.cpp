#include "command/lookup.h"

#include <algorithm>
#include <span>

#include "support/text.h"
#include "zar/cli.h"

namespace zar::cli {
namespace {

constexpr size_t kLongestCommandWord = 14;

template <class Row>
std::span<const Row> table(const Row* rows, int32_t count) {
  return {rows, static_cast<size_t>(std::max(count, 0))};
}

// The rows in which `word` may be: those of its first letter, or all when there is no index.
template <class Row>
std::span<const Row> candidates(std::span<const cld_fchar> index, std::span<const Row> rows,
                                std::string_view word) {
  if (index.empty()) return rows;
  for (const cld_fchar& entry : index) {
    if (word.starts_with(entry.letter)) return table(rows.data() + entry.first, entry.count);
  }
  return {};
}

bool abbreviates(std::string_view word, const cld_kw& row) {
  const std::string_view name = terminated(row.name);
  return name == word || (name.starts_with(word) && std::ssize(word) >= row.min);
}

}  // namespace

const cld_kw* find_keyword(const cld_kwdesc* list, std::string_view word) {
  if (!list) return nullptr;
  const auto rows =
      candidates(table(list->first, list->nfirst), table(list->rows, list->nrows), word);
  for (const cld_kw& row : rows) {
    if (abbreviates(word, row)) return &row;
  }
  return nullptr;
}

const cld_kwdesc* value_list(const cld_kwdesc& list, const cld_kw& row) {
  return row.type == CLD_KEYWORD && list.subdescs ? &list.subdescs[row.idx] : nullptr;
}

std::optional<std::string_view> default_text(const cld_text* defaults, int16_t index) {
  if (!defaults) return std::nullopt;
  return terminated(defaults[index]);
}

}  // namespace zar::cli

using namespace zar;
using namespace zar::cli;

int32_t zarfcmd(int32_t nfirst, const cld_fchar* first, int32_t nrows, const fcmd_row* rows,
                char* text, int32_t* code) {
  const std::string_view word = first_word(text_of(text));
  if (word.size() > kLongestCommandWord) {
    text[word.size()] = '\0';
    return CLI_TOO_LONG;
  }
  for (const fcmd_row& row : candidates(table(first, nfirst), table(rows, nrows), word)) {
    if (!word.starts_with(terminated(row.name))) continue;
    *code = row.code;
    return CLI_OK;
  }
  return CLI_UNKNOWN_COMMAND;
}
