#include <csignal>
#include <optional>
#include <utility>

#include "qx/common.h"

namespace zar {
namespace {

constinit std::optional<struct sigaction> replaced[NSIG];

bool install(const qx_signal& row) {
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = row.handler;
  if (sigaction(row.number, &action, &previous) != 0) return false;
  replaced[row.number] = previous;
  return true;
}

bool restore(const qx_signal& row) {
  const auto previous = std::exchange(replaced[row.number], std::nullopt);
  return !previous || sigaction(row.number, &*previous, nullptr) == 0;
}

}  // namespace
}  // namespace zar

int QXsig(int function, const qx_signal* table) {
  if (function != QX_SIG_INSTALL && function != QX_SIG_RESTORE) return -1;
  const auto apply = function == QX_SIG_INSTALL ? zar::install : zar::restore;
  int result = 0;
  for (const qx_signal* row = table; row->number != QX_SIG_END; ++row) {
    if (row->handler == QX_SIG_KEEP) continue;
    if (row->number < 1 || row->number >= NSIG || !apply(*row)) result = -1;
  }
  return result;
}
