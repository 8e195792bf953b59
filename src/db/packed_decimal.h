#pragma once

#include <optional>
#include <string>

#include "zar/zardb.h"

namespace zar {

// The number as SQL text, with all its digits; nothing when it is not a packed decimal.
std::optional<std::string> zardb_ptoa(const decdesc& number);

}  // namespace zar
