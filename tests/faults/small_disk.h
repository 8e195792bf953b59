#pragma once

#include <cstddef>
#include <string>

#include "support/descriptor.h"

namespace zar::test {

// A filesystem of `bytes` on `directory`, holding what the directory held, in a mount
// namespace that this process enters and leaves again at the end. The programs it runs meanwhile
// see the filesystem; no other process does. Mounting takes the superuser.
class SmallDisk {
 public:
  SmallDisk(const std::string& directory, size_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk();

  // Why there is no such filesystem; empty when there is.
  const std::string& failure() const { return failure_; }

  // Grows a filler file until only `room` bytes are left free.
  void fill(size_t room = 0) const;

  // Gives back all that the filler took.
  void empty() const;

 private:
  void mount(size_t bytes);

  std::string directory_;
  std::string filler_;
  Descriptor namespace_before_;
  Descriptor directory_before_;
  bool entered_ = false;
  std::string failure_;
};

}  // namespace zar::test
