#include "tests/fuzz/fuzzing.h"

#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdlib>

namespace zar::test {

std::string Input::next() {
  const std::string text(rest_.substr(0, rest_.find(';')));
  rest_.remove_prefix(std::min(text.size() + 1, rest_.size()));
  return text;
}

// The library's own output is discarded, so this goes where the sanitizers report.
void require(bool holds, std::string_view promise, std::string_view detail) {
  if (holds) return;
  const std::string line =
      std::string("Broken promise: ").append(promise).append(": ").append(detail);
  __sanitizer_report_error_summary(line.c_str());
  std::abort();
}

}  // namespace zar::test
