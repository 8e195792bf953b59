#pragma once

#include <span>
#include <string_view>

#include "zar/dictionaries.h"

namespace zar {

// A table's T_valdat array, or its first rows.
using Dictionary = std::span<coldef* const>;

// The `recoff` of a column that the table's record does not hold.
inline constexpr int16_t kNoField = 0;

// The row of exactly this name; null when there is none.
const coldef* find_column(Dictionary dictionary, std::string_view name);

bool is_number(const coldef& column);
bool is_text(const coldef& column);

}  // namespace zar
