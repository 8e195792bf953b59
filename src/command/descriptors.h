#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "support/text.h"
#include "zar/logical.h"

namespace zar::cli {

inline str_dsc describe(Field text) {
  return {static_cast<uint16_t>(text.size()), 1, 1, text.data()};
}

// Up to its length or a NUL, whichever comes first.
inline std::string_view text_in(const str_dsc& text) {
  if (!text.pointer) return {};
  return {text.pointer, strnlen(text.pointer, text.length)};
}

// For a descriptor that a call's contract says is writable.
inline std::span<char> buffer_of(const str_dsc& buffer) {
  return {const_cast<char*>(buffer.pointer), buffer.length};
}

}  // namespace zar::cli
