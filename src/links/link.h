#pragma once

#include <span>
#include <string_view>

#include "qx/communications.h"
#include "runtime/status.h"

namespace zar::links {

enum class Logging { kNone, kInformation, kError };

// What a link makes of an inquiry that some nodes did not answer.
enum class PartialAnswer { kFails, kWillDo };

// The bytes of a packet.
template <class Packet>
std::span<char> bytes_of(Packet& packet) {
  return {reinterpret_cast<char*>(&packet), sizeof packet};
}

// The texts of an identity, less their fill.
std::string_view node_of(const orv_id& id);
std::string_view name_of(const orv_id& id);

inline orv_rqb pending_block() { return {.kind = ORV_RQB_KIND, .state = ORV_PENDING}; }

// One connection of the communications interface, ended when this is destroyed. A call that fails
// leaves a terminated text in fb(), and in the message log if the link was made to.
class Link {
 public:
  explicit Link(Logging logging, PartialAnswer partial = PartialAnswer::kFails)
      : logging_(logging), partial_(partial) {}
  Link(const Link&) = delete;
  ~Link();

  [[nodiscard]] Status open(std::string_view name);

  // The receiver, or the pattern, that the calls below are addressed to.
  void address(const orv_id& peer) { peer_ = peer; }

  [[nodiscard]] Status inquire(std::span<orv_entry> entries);
  [[nodiscard]] Status post_receive(std::span<char> reply);
  [[nodiscard]] Status send(std::span<const char> packet);
  [[nodiscard]] Status converse(std::span<const char> packet, std::span<char> reply);
  void cancel_receive();
  void cancel_conversation(std::span<const char> packet, std::span<char> reply);

  // Sleeps until the reply is in, or a signal handler has completed `interruption`.
  void wait(orv_rqb& interruption);
  bool has_reply() const { return reply_.state == ORV_COMPLETED; }

  // The interface check: how the last call, or the receive that has just completed, came out.
  [[nodiscard]] Status check();

  const orv_id& own() const { return own_; }
  uint32_t receivers_found() const { return block_.found; }
  uint32_t reply_length() const { return block_.length; }
  const feedback& fb() const { return fb_; }

 private:
  Status describe_failure();

  Logging logging_;
  PartialAnswer partial_;
  bool open_ = false;
  orv_id own_{};
  orv_id peer_{};
  orv_fdbk block_{};
  orv_rqb reply_{};
  feedback fb_{};
};

}  // namespace zar::links
