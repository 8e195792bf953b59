#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zar::sql {

enum class Verb { kSelect, kInsert, kUpdateOrDelete, kBegin, kBeginLocked, kCommit, kRollback };

using Parameter = std::variant<int64_t, std::string>;

// One statement of the library's dialect, in SQLite's. `shape` has a blank after each token and a
// '?' for each literal, so statements that differ only in their values have the same shape.
struct Translation {
  Verb verb;
  std::string shape;
  std::vector<Parameter> parameters;
};

// Throws a Refusal for a text that is not one statement of the dialect.
Translation translate(std::string_view text);

}  // namespace zar::sql
