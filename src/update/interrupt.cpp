#include "update/interrupt.h"

#include <csignal>

#include "zar/zarupdte.h"

namespace zar::update {
namespace {

volatile std::sig_atomic_t ctrl_c_seen = 0;

void updte_ctrlc_handler(int /*signal*/) { ctrl_c_seen = 1; }

}  // namespace

void catch_interrupts() {
  struct sigaction action = {};
  action.sa_handler = updte_ctrlc_handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

bool interrupted() { return ctrl_c_seen != 0; }

void forget_interrupt() { ctrl_c_seen = 0; }

}  // namespace zar::update

int32_t updte_get_ctrlc_state() { return zar::update::ctrl_c_seen; }

void updte_set_ctrlc_state() { zar::update::ctrl_c_seen = 1; }
