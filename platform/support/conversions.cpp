#include "support/conversions.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>

namespace zar {
namespace {

struct Conversion {
  bool left_aligned = false;
  bool zero_filled = false;
  size_t width = 0;
  size_t precision = std::string_view::npos;
  char kind = '%';
};

size_t take_number(std::string_view& format) {
  constexpr size_t kWidest = 255;
  size_t number = 0;
  for (; !format.empty() && is_digit(format.front()); format.remove_prefix(1)) {
    number = std::min(number * 10 + (format.front() - '0'), kWidest);
  }
  return number;
}

// `format` begins just after a '%'.
Conversion take_conversion(std::string_view& format) {
  Conversion conversion;
  conversion.left_aligned = take(format, "-");
  conversion.zero_filled = take(format, "0");
  conversion.width = take_number(format);
  if (take(format, ".")) conversion.precision = take_number(format);
  if (!format.empty()) {
    conversion.kind = format.front();
    format.remove_prefix(1);
  }
  return conversion;
}

std::string shown(const Conversion& conversion, std::string_view text) {
  return std::string(text.substr(0, conversion.precision));
}

std::string shown(const Conversion& conversion, int64_t number) {
  switch (conversion.kind) {
    case 'x': return formatted("%" PRIx64, number);
    case 'X': return formatted("%" PRIX64, number);
    case 'c': return {static_cast<char>(number)};
    default: return std::to_string(number);
  }
}

std::string shown(const Conversion& conversion, MessageArgument::Word word) {
  if (conversion.kind == 'd') return shown(conversion, int64_t{static_cast<int32_t>(word.bits)});
  if (conversion.kind != 's') return shown(conversion, int64_t{static_cast<uint32_t>(word.bits)});
  const auto* text = reinterpret_cast<const char*>(word.bits);
  return text ? std::string(text, strnlen(text, conversion.precision)) : std::string();
}

std::string aligned(const Conversion& conversion, std::string text) {
  const size_t missing = conversion.width - std::min(conversion.width, text.size());
  if (conversion.left_aligned) return text.append(missing, ' ');
  if (conversion.zero_filled) return text.insert(text.starts_with('-') ? 1 : 0, missing, '0');
  return text.insert(0, missing, ' ');
}

}  // namespace

std::string fill_conversions(std::string_view format, std::span<const MessageArgument> arguments) {
  std::string result;
  for (size_t mark = 0; (mark = format.find('%')) != std::string_view::npos;) {
    result += format.substr(0, mark);
    format.remove_prefix(mark + 1);
    const Conversion conversion = take_conversion(format);
    if (conversion.kind == '%') {
      result += '%';
    } else if (!arguments.empty()) {
      const auto show = [&](auto value) { return shown(conversion, value); };
      result += aligned(conversion, std::visit(show, arguments.front().value()));
      arguments = arguments.subspan(1);
    }
  }
  return result += format;
}

}  // namespace zar
