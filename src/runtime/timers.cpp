#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "runtime/messages.h"
#include "runtime/signals.h"
#include "support/guarded.h"
#include "zar/completion.h"

namespace zar {
namespace {

using namespace std::chrono;
using Hundredths = duration<int32_t, std::centi>;

struct Timer {
  steady_clock::time_point due;
  rqb* astprm;
};

// Made before the handler is installed and never destroyed, since the alarm may go off while the
// process exits. The handler only erases, which frees nothing; all else holds SIGALRM.
constinit std::vector<Timer>* alarmsActive = nullptr;

// No delay switches the alarm off.
void set_alarm(microseconds delay) {
  itimerval setting{};
  setting.it_value.tv_sec = delay / 1s;
  setting.it_value.tv_usec = (delay % 1s).count();
  setitimer(ITIMER_REAL, &setting, nullptr);
}

void arm_for_earliest() {
  if (alarmsActive->empty()) return;
  const auto due = std::ranges::min(*alarmsActive, {}, &Timer::due).due;
  set_alarm(std::max(ceil<microseconds>(due - steady_clock::now()), 1us));
}

void zartimer_ast(int) {
  const int interrupted_errno = errno;
  const auto moment = steady_clock::now();
  const auto is_due = [&](const Timer& timer) { return timer.due <= moment; };
  for (const Timer& timer : *alarmsActive) {
    if (is_due(timer)) ApiPost(timer.astprm);
  }
  std::erase_if(*alarmsActive, is_due);
  arm_for_earliest();
  errno = interrupted_errno;
}

void start(seconds length, rqb* astprm) {
  if (length <= 0s) {
    ApiPost(astprm);
    return;
  }
  alarmsActive->push_back({steady_clock::now() + length, astprm});
  arm_for_earliest();
}

void cancel(const rqb* astprm) {
  const auto timer = std::ranges::find(*alarmsActive, astprm, &Timer::astprm);
  if (timer == alarmsActive->end()) return;
  alarmsActive->erase(timer);
  if (alarmsActive->empty()) set_alarm(0us);
}

Status refuse_function(feedback& fb) {
  fb.rc = ZAR_SEVERE;
  fb.fdbk = ZAR_TIMER_UNKNOWN_FUNCTION;
  zarmsg(&fb);
  return fb.rc;
}

Status run_timer_request(feedback& fb, int32_t function, Hundredths length, rqb* astprm) {
  const HeldSignal held(SIGALRM);
  if (!alarmsActive) alarmsActive = new std::vector<Timer>;
  install_lasting_handler(SIGALRM, zartimer_ast);
  switch (function) {
    case ZARTIMER_START: start(floor<seconds>(length), astprm); break;
    case ZARTIMER_CANCEL: cancel(astprm); break;
    default: return refuse_function(fb);
  }
  fb.fdbk = 0;
  return fb.rc = ZAR_SUCCESS;
}

}  // namespace
}  // namespace zar

using namespace zar;

uint32_t zartimer(feedback* fb, int32_t function, int32_t hundredths, rqb* astprm) {
  return guarded([&] { return set_outcome(*fb, ZAR_FATAL, ZAR_FATAL); },
                 [&] { return run_timer_request(*fb, function, Hundredths(hundredths), astprm); });
}
