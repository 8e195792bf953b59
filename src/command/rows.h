#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "zar/cld.h"

// For writing definitions as constants: every count and index is derived from the rows.
namespace zar::cli {

constexpr int16_t count_of(const auto& rows) { return static_cast<int16_t>(std::size(rows)); }

constexpr bool starts_letter(const auto& rows, size_t row) {
  return row == 0 || rows[row].name[0] != rows[row - 1].name[0];
}

constexpr size_t count_letters(const auto& rows) {
  size_t letters = 0;
  for (size_t row = 0; row < std::size(rows); ++row) letters += starts_letter(rows, row) ? 1 : 0;
  return letters;
}

constexpr bool in_order_of_letter(const auto& rows) {
  for (size_t row = 1; row < std::size(rows); ++row) {
    if (rows[row].name[0] < rows[row - 1].name[0]) return false;
  }
  return true;
}

template <const auto& Rows>
constexpr auto index_letters() {
  static_assert(in_order_of_letter(Rows), "an index would miss some of these rows");
  std::array<cld_fchar, count_letters(Rows)> index{};
  size_t letters = 0;
  for (int16_t row = 0; row < count_of(Rows); ++row) {
    if (starts_letter(Rows, row)) index[letters++] = {Rows[row].name[0], row, 0};
    ++index[letters - 1].count;
  }
  return index;
}

// The first-letter index of an array of cld_kw or fcmd_row.
template <const auto& Rows>
inline constexpr auto kFirstLetters = index_letters<Rows>();

constexpr cld_kwdesc keyword_list(std::span<const cld_kw> rows,
                                  const cld_kwdesc* value_lists = nullptr,
                                  const cld_text* defaults = nullptr) {
  return {0, nullptr, count_of(rows), rows.data(), value_lists, defaults};
}

template <const auto& Rows>
constexpr cld_kwdesc indexed_keyword_list(const cld_kwdesc* value_lists = nullptr,
                                          const cld_text* defaults = nullptr) {
  cld_kwdesc list = keyword_list(Rows, value_lists, defaults);
  list.nfirst = count_of(kFirstLetters<Rows>);
  list.first = kFirstLetters<Rows>.data();
  return list;
}

}  // namespace zar::cli
