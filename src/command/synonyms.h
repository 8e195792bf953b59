#pragma once

#include <string>
#include <string_view>

namespace zar::cli {

// `line` with its verb replaced, when that has a synonym.
std::string apply_synonym(std::string_view line);

}  // namespace zar::cli
