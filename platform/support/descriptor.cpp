#include "support/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zar {

Descriptor Descriptor::open(const std::string& path, int flags, unsigned mode) {
  return Descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode));
}

bool Descriptor::write_all(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(number_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

std::optional<std::string> Descriptor::read_to_end() const {
  std::string bytes;
  char block[4096];
  while (const ssize_t count = ::read(number_, block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, count);
  }
  return bytes;
}

bool Descriptor::close() { return number_ < 0 || ::close(std::exchange(number_, -1)) == 0; }

std::optional<std::string> read_file(const std::string& path) {
  const Descriptor file = Descriptor::open(path, O_RDONLY);
  return file ? file.read_to_end() : std::nullopt;
}

}  // namespace zar
