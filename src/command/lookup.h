#pragma once

#include <optional>
#include <string_view>

#include "zar/cld.h"

// Finding things in the rows of a definition.
namespace zar::cli {

// The first row that `word` names or abbreviates; null when there is none, or no list.
const cld_kw* find_keyword(const cld_kwdesc* list, std::string_view word);

// The keywords that may be the value of a row of `list`; null unless it is of type CLD_KEYWORD.
const cld_kwdesc* value_list(const cld_kwdesc& list, const cld_kw& row);

// Nothing when the definition has no such table.
std::optional<std::string_view> default_text(const cld_text* defaults, int16_t index);

}  // namespace zar::cli
