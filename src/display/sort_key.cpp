#include "display/sort_key.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "support/text.h"

namespace zar {
namespace {

bool is_decimal(const vaxkey_p& field) {
  return field.tsk_dtype == ZARSORT_ZONED || field.tsk_dtype == ZARSORT_PACKED;
}

size_t slot_size(const vaxkey_p& field) {
  return is_decimal(field) ? sizeof(double) : field.tsk_length;
}

double pd_conv(std::string_view bytes) {
  if (bytes.empty()) return 0;
  double value = 0;
  for (const uint8_t byte : bytes.substr(0, bytes.size() - 1)) {
    value = value * 100 + (byte >> 4) * 10 + (byte & 0xF);
  }
  const uint8_t last = bytes.back();
  value = value * 10 + (last >> 4);
  return (last & 0xF) == 0xC || (last & 0xF) == 0xF ? value : -value;
}

// The last digit of a negative number counts from the blank.
double zd_conv(std::string_view digits) {
  if (digits.empty()) return 0;
  double value = 0;
  for (const char digit : digits.substr(0, digits.size() - 1)) {
    value = value * 10 + (static_cast<int8_t>(digit) - '0');
  }
  const auto last = static_cast<int8_t>(digits.back());
  const bool negative = last >= ' ' && last <= ' ' + 9;
  return negative ? -(value * 10 + (last - ' ')) : value * 10 + (last - '0');
}

// The bits of a double, most significant first, rise with its value once the sign is turned and,
// for a negative one, all the others too.
void put_number(double number, std::span<char> slot) {
  constexpr uint64_t kSign = uint64_t{1} << 63;
  uint64_t bits = std::bit_cast<uint64_t>(number);
  bits = number < 0 ? ~bits : bits | kSign;
  for (char& byte : slot) byte = static_cast<char>(bits = std::rotl(bits, 8));
}

void put_characters(std::string_view text, std::span<char> slot) {
  std::fill(std::ranges::copy(terminated(text), slot.begin()).out, slot.end(), '\0');
}

[[noreturn]] void stop_outside_record(const vaxkey_p& field, size_t length) {
  std::fputs("\nZARSORT: Control Field outside current record length\n", stderr);
  std::fprintf(stderr, "key->ofs = %d, key->len = %d, vlen = %zu\n", field.tsk_offset,
               field.tsk_length, length);
  std::exit(-1);
}

void put_field(const vaxkey_p& field, std::string_view bytes, std::span<char> slot) {
  switch (field.tsk_dtype) {
    case ZARSORT_TEXT:
    case ZARSORT_CHARACTERS: return put_characters(bytes, slot);
    case ZARSORT_ZONED: return put_number(zd_conv(bytes), slot);
    case ZARSORT_PACKED: return put_number(pd_conv(bytes), slot);
    default: std::ranges::copy(bytes, slot.begin());
  }
}

}  // namespace

SortKey::SortKey(std::span<const vaxkey_p> fields) : fields_(fields) {
  for (const vaxkey_p& field : fields) length_ += slot_size(field);
}

void SortKey::build(std::string_view record, char* key) const {
  for (const vaxkey_p& field : fields_) {
    if (field.tsk_offset + field.tsk_length > std::ssize(record))
      stop_outside_record(field, record.size());
    const std::span<char> slot(key, slot_size(field));
    put_field(field, record.substr(field.tsk_offset, field.tsk_length), slot);
    if (field.tsk_order != ZARSORT_ASCENDING) {
      for (char& byte : slot) byte = static_cast<char>(~byte);
    }
    key += slot.size();
  }
}

}  // namespace zar
