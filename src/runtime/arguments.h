#pragma once

#include <cstdarg>
#include <string_view>

#include "support/text.h"

namespace zar {

// Reads the variable arguments of an exported call, in order.
class Arguments {
 public:
  explicit Arguments(va_list list) { va_copy(list_, list); }
  Arguments(const Arguments&) = delete;
  ~Arguments() { va_end(list_); }

  template <class T>
  T next() {
    return va_arg(list_, T);
  }

  std::string_view next_text() { return text_of(next<const char*>()); }

 private:
  va_list list_;
};

}  // namespace zar
