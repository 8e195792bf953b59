#pragma once

#include <cstring>
#include <string_view>

namespace zar::links {

// A caller's text, which needs no terminator if it is `width` long. Null is empty.
inline std::string_view at_most(const char* text, size_t width) {
  return text ? std::string_view(text, strnlen(text, width)) : "";
}

// Callers leave a volume serial or a label out by passing null, nothing or blanks.
constexpr bool is_given(const char* text) { return text && *text != '\0' && *text != ' '; }

}  // namespace zar::links
