#include "update/volser_range.h"

#include <algorithm>

#include "db/keys.h"
#include "runtime/messages.h"
#include "support/text.h"

namespace zar::update {
namespace {

constexpr int32_t kLargestCount = 999'999;

std::string_view without_trailing_space(std::string_view text) {
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

volser_range updte_single_volser(std::string_view serial) {
  serial = without_trailing_space(serial);
  const size_t prefix_length = serial.find_last_not_of("0123456789") + 1;
  const std::string_view suffix = serial.substr(prefix_length);
  return {.prefix = std::string(serial.substr(0, prefix_length)),
          .digits = static_cast<int>(suffix.size()),
          .first_number = leading_number(suffix)};
}

bool same_series(const volser_range& a, const volser_range& b) {
  return a.prefix == b.prefix && a.digits == b.digits;
}

bool overlap(const volser_range& a, const volser_range& b) {
  return same_series(a, b) && a.first_number <= b.last_number() &&
         b.first_number <= a.last_number();
}

int32_t largest_number(int digits) { return leading_number(std::string(digits, '9')); }

Status check_length(feedback& fb, std::string_view serial) {
  if (serial.size() == kSerialLength) return ZAR_SUCCESS;
  return report(fb, ZAR_UPD_VOLSER_LENGTH, {"", serial});
}

Status check_characters(feedback& fb, std::string_view serial) {
  return updte_verify_volser(serial) ? ZAR_SUCCESS
                                     : report(fb, ZAR_UPD_VOLSER_INVALID, {"", serial});
}

Status parse_single(feedback& fb, std::string_view serial, volser_range& range) {
  ZAR_TRY(check_length(fb, serial));
  ZAR_TRY(check_characters(fb, serial));
  range = updte_single_volser(serial);
  return ZAR_SUCCESS;
}

Status updte_volser_range(feedback& fb, std::string_view value, size_t colon, volser_range& range) {
  const std::string_view from = value.substr(0, colon);
  const std::string_view to = value.substr(colon + 1);
  ZAR_TRY(check_length(fb, from));
  if (to.empty()) return report(fb, ZAR_UPD_RANGE_WITHOUT_LAST);
  ZAR_TRY(check_length(fb, to));
  ZAR_TRY(check_characters(fb, from));
  ZAR_TRY(check_characters(fb, to));

  range = updte_single_volser(from);
  const volser_range last = updte_single_volser(to);
  range.count = last.first_number - range.first_number + 1;
  if (same_series(range, last) && range.count > 0) return ZAR_SUCCESS;
  return report(fb, ZAR_UPD_RANGE_INVALID, {value});
}

Status updte_volser_range_cnt(feedback& fb, std::string_view value, size_t colon,
                              volser_range& range) {
  const std::string_view count = value.substr(colon + 1);
  ZAR_TRY(parse_single(fb, value.substr(0, colon), range));
  if (count.empty()) return report(fb, ZAR_UPD_COUNT_MISSING, {value});
  if (!std::ranges::all_of(count, is_digit)) return report(fb, ZAR_UPD_COUNT_NOT_NUMERIC, {count});

  range.count = leading_number(count);
  const bool fits = range.count > 0 && range.count <= kLargestCount &&
                    range.last_number() <= largest_number(range.digits);
  return fits ? ZAR_SUCCESS : report(fb, ZAR_UPD_COUNT_OUT_OF_RANGE, {count});
}

Status parse_range(feedback& fb, std::string_view value, RangeForm form, volser_range& range) {
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos) return parse_single(fb, value, range);
  if (colon == 0) return report(fb, ZAR_UPD_RANGE_WITHOUT_FIRST);
  return form == RangeForm::kCount ? updte_volser_range_cnt(fb, value, colon, range)
                                   : updte_volser_range(fb, value, colon, range);
}

Status updte_chk_volser_ranges(feedback& fb, std::span<const volser_range> ranges) {
  for (size_t a = 0; a < ranges.size(); ++a) {
    for (size_t b = a + 1; b < ranges.size(); ++b) {
      if (overlap(ranges[a], ranges[b])) return report(fb, ZAR_UPD_RANGES_OVERLAP);
    }
  }
  return ZAR_SUCCESS;
}

}  // namespace

bool updte_verify_volser(std::string_view text) {
  text = without_trailing_space(text);
  return !text.empty() && std::ranges::all_of(text, is_alphanumeric);
}

std::string volser_range::serial(int32_t number) const {
  return digits == 0 ? prefix : prefix + formatted("%0*d", digits, number);
}

std::optional<int32_t> volser_range::number_of(std::string_view serial) const {
  if (serial.size() != prefix.size() + digits) return std::nullopt;
  const volser_range single = updte_single_volser(serial);
  return overlap(*this, single) ? std::optional(single.first_number) : std::nullopt;
}

Status updte_set_volser_list(feedback& fb, std::span<const std::string> values, RangeForm form,
                             std::vector<volser_range>& ranges) {
  for (const std::string& value : values)
    ZAR_TRY(parse_range(fb, value, form, ranges.emplace_back()));
  return updte_chk_volser_ranges(fb, ranges);
}

}  // namespace zar::update
