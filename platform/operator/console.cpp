#include <cstdio>
#include <limits>

#include "qx/messages.h"
#include "qx/operator.h"

namespace zar {
namespace {

// Room for the longest console line and what is put before it.
constexpr size_t kLineSize = 320;

int32_t next_reply_number() {
  static int32_t last = 0;
  return last = last % std::numeric_limits<int32_t>::max() + 1;
}

}  // namespace
}  // namespace zar

int32_t QXwtor(const char* question, uint32_t, uint32_t, uint32_t, int, int) {
  const int32_t number = zar::next_reply_number();
  char line[zar::kLineSize];
  std::snprintf(line, sizeof line, "Question %d %s", number, question ? question : "");
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_ERROR, line);
  return number;
}

void QXreply(const char* reply, int) {
  char line[zar::kLineSize];
  std::snprintf(line, sizeof line, "Reply %s", reply ? reply : "");
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_INFO, line);
}
