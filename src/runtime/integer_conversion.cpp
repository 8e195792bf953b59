#include <algorithm>
#include <charconv>

#include "runtime/numbers.h"
#include "runtime/status.h"
#include "support/text.h"
#include "zar/zarstoi.h"

namespace zar {
namespace {

template <std::integral T>
MessageCode convert_to(std::string_view digits, void* result) {
  T value = 0;  // which an empty text leaves
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec ==
      std::errc::result_out_of_range) {
    return ZAR_STOI_OUT_OF_RANGE;
  }
  store(result, value);
  return ZAR_STOI_CONVERTED;
}

MessageCode convert(std::string_view text, int32_t type, void* result) {
  if (!std::ranges::all_of(text, is_digit)) return ZAR_STOI_NOT_A_DIGIT;
  switch (type) {
    case ZARSTOI_INT16: return convert_to<int16_t>(text, result);
    case ZARSTOI_INT32: return convert_to<int32_t>(text, result);
    case ZARSTOI_UINT16: return convert_to<uint16_t>(text, result);
    case ZARSTOI_UINT32: return convert_to<uint32_t>(text, result);
    default: return leading_number(text) == 0 ? ZAR_STOI_CONVERTED : ZAR_STOI_UNKNOWN_TYPE;
  }
}

}  // namespace
}  // namespace zar

using namespace zar;

void zarstoi_init() {}

uint32_t zarstoi(feedback* fb, const char* text, int32_t type, void* result) {
  fb->fdbk = convert(text_of(text), type, result);
  if (fb->fdbk == ZAR_STOI_CONVERTED) {
    assign_padded(fb->msg, "");
    return fb->rc = ZAR_SUCCESS;
  }
  fb->rc = ZAR_SEVERE;
  const Status lookup = zarmsg(fb);
  return ok(lookup) ? fb->rc : lookup;
}
