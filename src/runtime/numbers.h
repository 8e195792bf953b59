#pragma once

#include <concepts>
#include <cstring>
#include <limits>

namespace zar {

// For the catalogue's counters, which stop at their largest value rather than wrap.
template <std::integral T>
constexpr T saturating_increment(T count) {
  return count == std::numeric_limits<T>::max() ? count : static_cast<T>(count + 1);
}

// An integer at an address that need not be aligned.
template <std::integral T>
T load(const void* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

template <std::integral T>
void store(void* address, T value) {
  std::memcpy(address, &value, sizeof value);
}

}  // namespace zar
