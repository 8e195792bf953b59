#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/numbers.h"
#include "support/descriptor.h"
#include "tests/support/process.h"

namespace zar::test {

// A receiver in a process of its own, open from construction on: a tape server, a tape client or
// a bystander. It answers each packet that it gets, to the sender that the packet names.
class Peer {
 public:
  // Gives the reply to a packet, or nothing for silence.
  using Answer = std::function<std::optional<std::string>(std::string packet)>;

  explicit Peer(std::string_view name, const Answer& answer = silence);

  // The last packet that it got.
  std::string heard() const;

  static std::optional<std::string> silence(const std::string&) { return std::nullopt; }

 private:
  Descriptor heard_;
  std::optional<Process> process_;
};

// `prefix` and the first twelve characters of this node's name, in upper case.
std::string local_receiver(std::string_view prefix);

// Packets are read and written by byte position, so that a wrong layout cannot agree with itself.
template <class T>
T number_at(std::string_view packet, size_t offset) {
  return load<T>(&packet.at(offset));
}

template <class T>
void put_number(std::string& packet, size_t offset, T value) {
  store(&packet.at(offset), value);
}

inline void put_text(std::string& packet, size_t offset, std::string_view text) {
  packet.replace(offset, text.size(), text);
}

}  // namespace zar::test
