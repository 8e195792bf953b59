#pragma once

#include <optional>

#include "links/signal_table.h"
#include "qx/communications.h"

namespace zar::links {

// Borrows SIGALRM and the process's alarm while it lives.
class ReplyTimer {
 public:
  explicit ReplyTimer(unsigned seconds);
  ReplyTimer(const ReplyTimer&) = delete;
  ~ReplyTimer();

  // Completed when the time is up.
  orv_rqb& expiry();

 private:
  unsigned callers_seconds_;
  std::optional<SignalTable> handler_;
};

}  // namespace zar::links
