// qxcat VOLSER FILE JOB UNIT DAYS: records that a file was written on a scratch tape. It is kept
// for DAYS, or with 0 for ever. The exit code is a qxr_code.

#include <charconv>
#include <cstdio>
#include <optional>

#include "catalogue_failure.h"
#include "host.h"
#include "zar/bkq.h"
#include "zar/qxr.h"

namespace zar {
namespace {

enum Argument { kVolser = 1, kFile, kJob, kUnit, kDays, kArgumentCount };

std::optional<int32_t> parse_days(std::string_view text) {
  int32_t days = 0;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, days);
  if (parsed.ec != std::errc() || parsed.ptr != end || days < 0) return std::nullopt;
  return days;
}

qxr_code exit_code_of(const bkq_result& failure) {
  const qxr_code otherwise = catalogue_failure("qxcat", failure.code, failure.text);
  switch (failure.code) {
    case ZAR_DB_NO_ROW: return QXR_NOT_DEFINED;
    case BKQ_REFUSED_NOT_SCRATCH: return QXR_NOT_SCRATCH;
    case BKQ_REFUSED_RETENTION: return QXR_INVALID_ARGUMENT;
    default: return otherwise;
  }
}

}  // namespace
}  // namespace zar

int main(int argc, char** argv) {
  using namespace zar;
  const auto days = argc == kArgumentCount ? parse_days(argv[kDays]) : std::nullopt;
  if (!days) {
    std::fputs("usage: qxcat VOLSER FILE JOB UNIT DAYS\n", stderr);
    return QXR_INVALID_ARGUMENT;
  }
  locate_installation("bin");
  bkq_result result{};
  const int32_t answer =
      BKQupdate(argv[kVolser], argv[kJob], argv[kFile], argv[kUnit], *days, nullptr, &result);
  return answer == 0 ? QXR_SUCCESS : exit_code_of(result);
}
