#include "links/reply_timer.h"

#include <unistd.h>

#include <csignal>

#include "links/link.h"

namespace zar::links {
namespace {

constinit orv_rqb timer_expired{};

void bkqApi_timer(int) { timer_expired.state = ORV_COMPLETED; }

constexpr qx_signal kAlarmTable[] = {{SIGALRM, bkqApi_timer}, {QX_SIG_END, nullptr}};

}  // namespace

// No alarm is running while the handlers change, so neither gets the other's signal.
ReplyTimer::ReplyTimer(unsigned seconds) : callers_seconds_(alarm(0)) {
  timer_expired = pending_block();
  handler_.emplace(kAlarmTable);
  alarm(seconds);
}

ReplyTimer::~ReplyTimer() {
  alarm(0);
  handler_.reset();
  alarm(callers_seconds_);
}

orv_rqb& ReplyTimer::expiry() { return timer_expired; }

}  // namespace zar::links
