#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/tree.h"

// Cutting a command into its items.
namespace zar::cli {

// Thrown where a command is found wrong, at whatever depth. zarparse and zarparse_text catch it.
struct Refusal {
  Refusal(int32_t why, std::string_view what) : status(why), error_data(what) {}

  int32_t status;
  std::string error_data;
};

// What is left of a command. After a final separator that is an empty item, not nothing.
using Rest = std::optional<std::string_view>;

struct Split {
  std::string_view head;
  Rest rest;
};

// Cuts at the first separator outside double quotes. Refuses an open quote that hides one.
Split split(std::string_view text, char separator);

struct ValueList {
  std::vector<std::string_view> items;
  ListKind kind = ListKind::kNone;
};

// Cuts at each ",", and then what follows the last at each "+".
ValueList split_list(std::string_view text);

// A value less its quotes, unless `type` keeps them. `error_data` is for one that is not closed.
std::string_view unquoted(std::string_view value, uint32_t type, std::string_view error_data);

void require_number(std::string_view value, std::string_view error_data);

}  // namespace zar::cli
