#include "communications/socket_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>

#include "support/installation.h"
#include "support/text.h"

namespace zar::orv {
namespace {

constexpr mode_t kClosedToOthers = 0660;
constexpr std::string_view kSuffix = ".socket";

std::string file_name(std::string_view name) { return percent_encoded(name).append(kSuffix); }

// Empty for a file that is no receiver's.
std::string receiver_name(std::string_view file) {
  if (!file.ends_with(kSuffix)) return {};
  file.remove_suffix(kSuffix.size());
  std::string name;
  for (size_t i = 0; i < file.size(); ++i) {
    auto c = static_cast<unsigned char>(file[i]);
    if (c == '%' && i + 2 < file.size()) {
      std::from_chars(&file[i + 1], &file[i + 2] + 1, c, 16);
      i += 2;
    }
    name += static_cast<char>(c);
  }
  return name;
}

Descriptor new_socket() { return Descriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0)); }

}  // namespace

std::string Address::receiver() const {
  const std::string_view path = terminated(value.sun_path);
  return receiver_name(path.substr(path.rfind('/') + 1));
}

std::optional<SocketDirectory> SocketDirectory::open() {
  Descriptor directory =
      Descriptor::open(installation_path("tape/run").value_or(""), O_RDONLY | O_DIRECTORY);
  if (!directory) return std::nullopt;
  return SocketDirectory(std::move(directory));
}

// Through the descriptor, since a socket's address has no room for the path of a deep root.
std::string SocketDirectory::path() const {
  return formatted("/proc/self/fd/%d/", directory_.get());
}

Address SocketDirectory::address_of(std::string_view name) const {
  Address address;
  address.value.sun_family = AF_UNIX;
  assign_terminated(address.value.sun_path, path() + file_name(name));
  return address;
}

bool SocketDirectory::is_dead(std::string_view name) const {
  Address address = address_of(name);
  const Descriptor probe = new_socket();
  return connect(probe.get(), address.get(), address.size) != 0 &&
         (errno == ECONNREFUSED || errno == ENOENT);
}

Descriptor SocketDirectory::claim(std::string_view name) const {
  // Of two that find the same dead socket, one must not remove the other's new one.
  const Descriptor lock = Descriptor::open(path(), O_RDONLY | O_DIRECTORY);
  if (!lock || TEMP_FAILURE_RETRY(flock(lock.get(), LOCK_EX)) != 0) return {};
  if (is_dead(name)) release(name);

  // The first change of mode keeps others out from the start; the second undoes the umask.
  Address address = address_of(name);
  Descriptor socket = new_socket();
  const bool claimed = socket && fchmod(socket.get(), kClosedToOthers) == 0 &&
                       bind(socket.get(), address.get(), address.size) == 0 &&
                       chmod(address.value.sun_path, kClosedToOthers) == 0;
  return claimed ? std::move(socket) : Descriptor();
}

void SocketDirectory::release(std::string_view name) const {
  unlinkat(directory_.get(), file_name(name).c_str(), 0);
}

std::optional<std::vector<std::string>> SocketDirectory::receivers() const {
  const std::unique_ptr<DIR, int (*)(DIR*)> files(opendir(path().c_str()), closedir);
  if (!files) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* file = readdir(files.get())) {
    std::string name = receiver_name(file->d_name);
    if (!name.empty() && !is_dead(name)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace zar::orv
