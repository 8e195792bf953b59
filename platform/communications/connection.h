#pragma once

#include <sys/types.h>

#include <list>
#include <optional>
#include <span>
#include <string>

#include "communications/socket_directory.h"
#include "qx/communications.h"

namespace zar::orv {

orv_fdbk failure(orv_reason reason, uint32_t detail = 0);

// The failure that errno stands for.
orv_fdbk system_failure();

// Everything here but the pattern is the caller's.
struct Receive {
  orv_id peer;
  std::span<char> buffer;
  orv_fdbk* fb;
  orv_rqb* done;
  // The reply of a conversation, from the one peer that was just sent the request; it fails when
  // that peer goes away first.
  bool of_conversation = false;
};

// One open receiver of this process. Its calls answer with the caller's feedback block.
class Connection {
 public:
  Connection(SocketDirectory directory, std::string name, Descriptor socket);
  Connection(const Connection&) = delete;
  ~Connection();

  const std::string& name() const { return name_; }

  orv_fdbk send(const orv_id& peer, std::span<const char> packet) const;
  orv_fdbk inquire(const orv_id& pattern, std::span<orv_entry> entries) const;
  orv_fdbk post(const Receive& receive);
  orv_fdbk cancel();

  // The socket on which a posted receive waits; -1, which poll passes over, when there is none.
  int awaited_socket() const { return receive_ ? socket_.get() : -1; }

  // Whether the posted receive waits on a peer that may go away without a word.
  bool awaits_peer() const { return receive_ && receive_->of_conversation; }

  // Takes the next packet, if one has come, and with it completes the posted receive if it can.
  // False when none had come.
  bool take_packet();

  // Completes a conversation whose peer has gone with a failure, once the packets that came before
  // are taken.
  void end_if_peer_gone();

  // Completes the posted receive, if there is one.
  void complete(const orv_fdbk& outcome);

 private:
  SocketDirectory directory_;
  std::string name_;
  Descriptor socket_;
  pid_t owner_;
  std::optional<Receive> receive_;
};

std::list<Connection>& connections();

}  // namespace zar::orv
