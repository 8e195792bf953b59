#pragma once

#include <cstddef>
#include <iterator>

#include "console/dictionary.h"

// Defines a dictionary and its two companion arrays, which C callers need as plain arrays, from one
// list: a macro of ROW(position, NAME, dsplen, validate, toconv, fromconv, recoff) entries.
#define ZAR_DEFINE_DICTIONARY(rows, addresses, names, LIST)       \
  constinit coldef rows[] = {LIST(ZAR_DICTIONARY_ROW)};           \
  static constexpr coldef* kDictionaryRows = rows;                \
  constinit coldef* addresses[] = {LIST(ZAR_DICTIONARY_ADDRESS)}; \
  constinit const char* names[] = {LIST(ZAR_DICTIONARY_NAME)};    \
  static_assert(zar::numbers_each_row({LIST(ZAR_DICTIONARY_POSITION)}, std::size(rows)))

#define ZAR_DICTIONARY_ROW(position, name, dsplen, validate, toconv, fromconv, recoff) \
  {#name, dsplen, zar::validate, recoff, zar::toconv, zar::fromconv},
#define ZAR_DICTIONARY_ADDRESS(position, ...) &kDictionaryRows[position],
#define ZAR_DICTIONARY_NAME(position, name, ...) #name,
#define ZAR_DICTIONARY_POSITION(position, ...) position,

namespace zar {

constexpr bool numbers_each_row(std::initializer_list<size_t> positions, size_t rows) {
  size_t next = 0;
  for (const size_t position : positions) {
    if (position != next++) return false;
  }
  return next == rows;
}

}  // namespace zar
