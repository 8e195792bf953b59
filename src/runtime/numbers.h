#pragma once

#include <concepts>
#include <limits>

namespace zar {

// For the catalogue's counters, which stop at their largest value rather than wrap.
template <std::integral T>
constexpr T saturating_increment(T count) {
  return count == std::numeric_limits<T>::max() ? count : static_cast<T>(count + 1);
}

}  // namespace zar
