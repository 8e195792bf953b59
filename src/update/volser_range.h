#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/status.h"

namespace zar::update {

// Whether the text, less trailing white space, is made of letters and digits and is not empty.
bool updte_verify_volser(std::string_view text);

// Serials that differ only in the number they end with. They are given without padding.
struct volser_range {
  std::string prefix;
  int digits = 0;
  int32_t first_number = 0;
  int32_t count = 1;

  int32_t last_number() const { return first_number + count - 1; }
  std::string first() const { return serial(first_number); }
  std::string last() const { return serial(last_number()); }

  std::string serial(int32_t number) const;

  // Nothing for a serial of another range, though it may sort between this one's first and last.
  std::optional<int32_t> number_of(std::string_view serial) const;
};

// What follows the colon: AB0001:10 or AB0001:AB0010.
enum class RangeForm { kCount, kLastSerial };

// One range for each value. Reports into `fb` the first value that it refuses, and ranges that
// overlap.
Status updte_set_volser_list(feedback& fb, std::span<const std::string> values, RangeForm form,
                             std::vector<volser_range>& ranges);

}  // namespace zar::update
