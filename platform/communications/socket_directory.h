#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/descriptor.h"

namespace zar::orv {

struct Address {
  sockaddr* get() { return reinterpret_cast<sockaddr*>(&value); }

  // The receiver whose socket this is; empty for a socket that has no name.
  std::string receiver() const;

  sockaddr_un value{};
  socklen_t size = sizeof value;
};

// tape/run, where each receiver has a datagram socket. A failure leaves its reason in errno.
class SocketDirectory {
 public:
  static std::optional<SocketDirectory> open();

  // A new socket under `name`, in place of any that a dead process left. EADDRINUSE when the name
  // belongs to a live one.
  Descriptor claim(std::string_view name) const;
  void release(std::string_view name) const;

  Address address_of(std::string_view name) const;

  // The live receivers, in order.
  std::optional<std::vector<std::string>> receivers() const;

  // Whether `name` has no receiver: its socket is gone, or so is the process that had it.
  bool is_dead(std::string_view name) const;

 private:
  explicit SocketDirectory(Descriptor directory) : directory_(std::move(directory)) {}

  std::string path() const;

  Descriptor directory_;
};

}  // namespace zar::orv
