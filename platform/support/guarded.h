#pragma once

#include <exception>
#include <type_traits>

namespace zar {

// Runs the body of an exported call, so that no exception crosses the interface. Nothing here
// throws but for want of memory; `failure` is the call's answer to that, or a function giving it.
template <class Failure, class Body>
auto guarded(Failure failure, Body body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception&) {
    if constexpr (std::is_invocable_v<Failure>) {
      return failure();
    } else {
      return failure;
    }
  }
}

}  // namespace zar
