#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zar/cli.h"

namespace zar::cli {

inline constexpr char kContinuationMark = '-';

struct ParseResult {
  int32_t status;
  std::optional<std::string> error_data;  // not every failure has any
};

// As zarparse, but it leaves the line alone.
ParseResult parse_line(std::string_view line, cli_definition definition, void* context,
                       parse_key** tree);

// Puts any error data in place of a caller's command, within the room that the caller must have.
int32_t deliver(const ParseResult& result, char* command);

}  // namespace zar::cli
