#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zar::test {

// A filesystem of a fixed size on a directory, that can be filled up.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& directory) : filler_(directory + "/filler") {}

  // Grows a filler file until only `room` bytes are left free.
  void fill(size_t room = 0) const;

  // Gives back all that the filler took.
  void empty() const;

 private:
  std::string filler_;
};

// Runs `body` in a child process in which `directory` is a filesystem of `bytes` of its own,
// holding a copy of what the directory held. The programs that the child runs see it too; no
// other process does, and it goes with the child. The child has a mount namespace of its own, and
// a user namespace as well where it takes one to mount: for a user other than the superuser, or
// in a container. Where neither can be had, the test is skipped with the step that failed and the
// system's error; under CI (CI=true) it fails instead, so that CI never passes without the case.
void on_small_disk(const std::string& directory, size_t bytes,
                   const std::function<void(const SmallDisk&)>& body);

}  // namespace zar::test
