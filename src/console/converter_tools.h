#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "support/text.h"

// What the converters share. A selection calls them for every field, so nothing here allocates.
namespace zar {

// The put functions write a converter's terminated text and give its usual result.
inline int put_text(char* out, std::string_view text) {
  out[text.copy(out, text.size())] = '\0';
  return 0;
}

inline int put_number(char* out, int32_t number) {
  constexpr int kLongest = std::numeric_limits<int32_t>::digits10 + 2;
  *std::to_chars(out, out + kLongest, number).ptr = '\0';
  return 0;
}

// A validator's result.
inline constexpr int kInvalid = 1;
constexpr int valid_if(bool valid) { return valid ? 0 : kInvalid; }

// As much of a typed text as its column takes.
constexpr std::string_view first_characters(const char* text, int len) {
  return text_of(text).substr(0, len);
}

constexpr bool has_wildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace zar
