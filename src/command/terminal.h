#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zar::cli {

inline constexpr size_t kLongestLine = 255;

struct TypedLine {
  int32_t status;
  std::string text;
};

// As zarget, but an empty line is CLI_OK: CLI_END_OF_INPUT means only that.
TypedLine read_line(std::string_view prompt, size_t longest = kLongestLine);

}  // namespace zar::cli
