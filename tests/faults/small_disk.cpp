#include "tests/faults/small_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/text.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

constexpr size_t kFillerBlock = 64 * 1024;

}  // namespace

SmallDisk::SmallDisk(const std::string& directory, size_t bytes)
    : directory_(directory),
      filler_(directory + "/filler"),
      namespace_before_(Descriptor::open("/proc/self/ns/mnt", O_RDONLY)),
      directory_before_(Descriptor::open(".", O_RDONLY | O_DIRECTORY)) {
  if (!namespace_before_ || !directory_before_) {
    failure_ = std::string("this process's mount namespace: ") + std::strerror(errno);
  } else if (unshare(CLONE_NEWNS) != 0) {
    failure_ = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
  } else {
    entered_ = true;
    mount(bytes);
  }
}

// Entering a namespace again also moves to its root, so the working directory is put back.
SmallDisk::~SmallDisk() {
  if (!entered_) return;
  EXPECT_EQ(setns(namespace_before_.get(), CLONE_NEWNS), 0) << std::strerror(errno);
  EXPECT_EQ(fchdir(directory_before_.get()), 0) << std::strerror(errno);
}

// The new namespace must not pass its mounts on, so the root is made private first. The hidden
// directory stays open, to be copied from.
void SmallDisk::mount(size_t bytes) {
  const auto failed = [&](const std::string& step) {
    failure_ = step + ": " + std::strerror(errno);
  };
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return failed("making / private");
  }
  const Descriptor hidden = Descriptor::open(directory_, O_RDONLY | O_DIRECTORY);
  if (!hidden) return failed(directory_);
  const std::string options = formatted("size=%zu", bytes);
  if (::mount("tmpfs", directory_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    return failed("mounting a tmpfs");
  }
  std::error_code error;
  fs::copy(formatted("/proc/self/fd/%d", hidden.get()), directory_, fs::copy_options::recursive,
           error);
  if (error) failure_ = "copying onto the tmpfs: " + error.message();
}

void SmallDisk::fill(size_t room) const {
  const Descriptor filler = Descriptor::open(filler_, O_WRONLY | O_CREAT | O_APPEND, 0600);
  ASSERT_TRUE(filler) << filler_ << ": " << std::strerror(errno);
  const std::string block(kFillerBlock, '\0');
  while (filler.write_all(block)) continue;
  ASSERT_EQ(errno, ENOSPC) << std::strerror(errno);
  const uintmax_t size = fs::file_size(filler_);
  ASSERT_GE(size, room);
  fs::resize_file(filler_, size - room);
}

void SmallDisk::empty() const { fs::remove(filler_); }

}  // namespace zar::test
