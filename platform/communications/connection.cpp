#include "communications/connection.h"

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "communications/identity.h"
#include "support/guarded.h"

namespace zar::orv {
namespace {

constexpr timeval kLongestSend = {.tv_sec = 10};

}  // namespace

orv_fdbk failure(orv_reason reason, uint32_t detail) {
  return {.outcome = ORV_FAILURE, .reason = static_cast<int16_t>(reason), .detail = detail};
}

orv_fdbk system_failure() { return failure(ORV_SYSTEM_ERROR, errno); }

std::list<Connection>& connections() {
  static std::list<Connection> open;
  return open;
}

Connection::Connection(SocketDirectory directory, std::string name, Descriptor socket)
    : directory_(std::move(directory)),
      name_(std::move(name)),
      socket_(std::move(socket)),
      owner_(getpid()) {
  setsockopt(socket_.get(), SOL_SOCKET, SO_SNDTIMEO, &kLongestSend, sizeof kLongestSend);
}

// A forked child that exits must not take its parent's name away.
Connection::~Connection() {
  if (getpid() == owner_) guarded([] {}, [&] { directory_.release(name_); });
}

orv_fdbk Connection::send(const orv_id& peer, std::span<const char> packet) const {
  if (!includes_this_node(peer)) return failure(ORV_NO_RECEIVER);
  Address to = directory_.address_of(name_of(peer));
  if (sendto(socket_.get(), packet.data(), packet.size(), MSG_NOSIGNAL, to.get(), to.size) >= 0) {
    return {};
  }
  return errno == ENOENT || errno == ECONNREFUSED ? failure(ORV_NO_RECEIVER) : system_failure();
}

orv_fdbk Connection::inquire(const orv_id& pattern, std::span<orv_entry> entries) const {
  auto names = directory_.receivers();
  if (!names) return system_failure();
  std::erase_if(*names, [&](const std::string& name) { return !matches(pattern, name); });

  const size_t count = std::min(names->size(), entries.size());
  for (size_t i = 0; i < count; ++i) {
    const size_t next = i + 1 < count ? (i + 1) * sizeof(orv_entry) : 0;
    entries[i] = {.next = static_cast<uint32_t>(next), .id = local_identity((*names)[i])};
  }
  return {.found = static_cast<uint32_t>(names->size())};
}

orv_fdbk Connection::post(const Receive& receive) {
  if (receive_ || !receive.done) return failure(ORV_INVALID_CALL);
  receive_ = receive;
  return {};
}

orv_fdbk Connection::cancel() {
  receive_.reset();
  return {};
}

bool Connection::take_packet() {
  if (!receive_) return false;

  // Not straight into the caller's buffer, where a stranger's packet would leave its remains.
  std::vector<char> packet(receive_->buffer.size());
  Address from;
  const ssize_t received = recvfrom(socket_.get(), packet.data(), packet.size(),
                                    MSG_DONTWAIT | MSG_TRUNC, from.get(), &from.size);
  if (received < 0) {
    if (errno != EAGAIN) complete(system_failure());
    return false;
  }
  const std::string sender = from.receiver();
  if (sender.empty() || !matches(receive_->peer, sender)) return true;

  const auto length = static_cast<uint32_t>(received);
  if (length > packet.size()) {
    complete(failure(ORV_PACKET_TOO_LONG, length));
  } else {
    std::copy_n(packet.begin(), length, receive_->buffer.begin());
    complete({.length = length});
  }
  return true;
}

// A reply that the peer sent before it went is still in the socket, behind any strangers'.
void Connection::end_if_peer_gone() {
  if (!awaits_peer() || !directory_.is_dead(name_of(receive_->peer))) return;
  while (take_packet()) continue;
  complete(failure(ORV_NO_RECEIVER));
}

void Connection::complete(const orv_fdbk& outcome) {
  if (!receive_) return;
  *receive_->fb = outcome;
  receive_->done->state = ORV_COMPLETED;
  receive_.reset();
}

}  // namespace zar::orv
