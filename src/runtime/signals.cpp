#include "runtime/signals.h"

namespace zar {

HeldSignal::HeldSignal(int number) {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, number);
  pthread_sigmask(SIG_BLOCK, &held, &earlier_mask_);
}

HeldSignal::~HeldSignal() { pthread_sigmask(SIG_SETMASK, &earlier_mask_, nullptr); }

void install_lasting_handler(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(number, &action, nullptr);
}

}  // namespace zar
