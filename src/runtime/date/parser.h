#pragma once

#include <optional>
#include <string_view>

#include "runtime/date/format.h"

namespace zar {

struct ParsedDate {
  Date date;
  zardate_type type;
};

// Reads the first 11 characters of `text`, in either case, by the first format that fits:
// `preferred`, then the standard ones. Zeros, blanks and the empty text are kNoDate.
std::optional<ParsedDate> get_ext_type(const DateFormat& preferred, std::string_view text);

}  // namespace zar
