#include <poll.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "communications/connection.h"
#include "qx/communications.h"
#include "support/guarded.h"

namespace zar::orv {
namespace {

// Only how soon a conversation learns that its peer has gone; a live peer is waited for as long
// as it takes.
constexpr timespec kPeerLookInterval = {.tv_sec = 1};

// Holds every signal back while it lives.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &callers_mask_);
  }
  HeldSignals(const HeldSignals&) = delete;
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &callers_mask_, nullptr); }

  const sigset_t& callers_mask() const { return callers_mask_; }

 private:
  sigset_t callers_mask_;
};

bool any_completed(orv_rqb* const* blocks) {
  for (; *blocks; ++blocks) {
    if ((*blocks)->state == ORV_COMPLETED) return true;
  }
  return false;
}

// False, with the reason in errno, when something other than a packet or a look at the peers
// ended the sleep.
bool sleep_until_packet(const sigset_t& mask) {
  std::vector<pollfd> sockets;
  bool peers_to_watch = false;
  for (const Connection& connection : connections()) {
    sockets.push_back({.fd = connection.awaited_socket(), .events = POLLIN});
    peers_to_watch = peers_to_watch || connection.awaits_peer();
  }
  // A peer that goes away says nothing, so now and then the sleep ends to look for it.
  return ppoll(sockets.data(), sockets.size(), peers_to_watch ? &kPeerLookInterval : nullptr,
               &mask) >= 0;
}

void fail_receives(int error) {
  for (Connection& connection : connections()) {
    connection.complete(failure(ORV_SYSTEM_ERROR, error));
  }
}

// Signals get in only during the sleep itself, so none can fall between the look at the blocks
// and the sleep.
void wait_for(orv_rqb* const* blocks) {
  const HeldSignals held;
  while (!any_completed(blocks)) {
    if (!sleep_until_packet(held.callers_mask())) {
      if (errno != EINTR) fail_receives(errno);
      return;
    }
    for (Connection& connection : connections()) {
      connection.take_packet();
      connection.end_if_peer_gone();
    }
  }
}

}  // namespace
}  // namespace zar::orv

void APICHECK(orv_rqb* const* blocks, int, int) {
  using namespace zar::orv;
  zar::guarded([] { fail_receives(ENOMEM); }, [&] { wait_for(blocks); });
}
