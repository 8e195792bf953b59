#include "db/packed_decimal.h"

namespace zar {

std::optional<std::string> zardb_ptoa(const decdesc& number) {
  if (number.precision % 2 == 0 || number.scale > number.precision) return std::nullopt;
  const auto nibble = [&](int place) {
    return number.data_p[place / 2] >> (place % 2 ? 0 : 4) & 0xF;
  };

  const int sign = nibble(number.precision);
  if (sign <= 9) return std::nullopt;
  std::string text = sign == 0xB || sign == 0xD ? "-" : "";
  for (int place = 0; place < number.precision; ++place) {
    if (nibble(place) > 9) return std::nullopt;
    if (place == number.precision - number.scale) text += '.';
    text += static_cast<char>('0' + nibble(place));
  }
  return text;
}

}  // namespace zar
