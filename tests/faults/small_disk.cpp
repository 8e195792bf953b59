#include "tests/faults/small_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "support/descriptor.h"
#include "support/text.h"
#include "tests/faults/child_case.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

constexpr size_t kFillerBlock = 64 * 1024;

std::string failed(const std::string& step) { return step + ": " + std::strerror(errno); }

bool write_to(const std::string& path, const std::string& text) {
  const Descriptor file = Descriptor::open(path, O_WRONLY);
  return file && file.write_all(text);
}

// The same user and group inside as outside, so that files and login names stay as they are.
std::string own_user_namespace() {
  const uid_t user = geteuid();
  const gid_t group = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    return failed("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
  }
  for (const auto& [file, text] :
       {std::pair{"/proc/self/uid_map", formatted("%u %u 1", user, user)},
        std::pair{"/proc/self/setgroups", std::string("deny")},
        std::pair{"/proc/self/gid_map", formatted("%u %u 1", group, group)}}) {
    if (!write_to(file, text)) return failed(std::string("writing ") + file);
  }
  return "";
}

// Where the system refuses this process a mount namespace, a user namespace of its own gives it
// the right to mount there.
std::string own_mount_namespace() {
  if (unshare(CLONE_NEWNS) == 0) return "";
  if (errno != EPERM) return failed("unshare(CLONE_NEWNS)");
  return own_user_namespace();
}

// The new namespace must not pass its mounts on, so the root is made private first. `hidden` is
// left open on the directory that the filesystem covers, to be copied from.
std::string mount_small_disk(const std::string& directory, size_t bytes, Descriptor& hidden) {
  if (std::string unready = own_mount_namespace(); !unready.empty()) return unready;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return failed("making / private");
  }
  hidden = Descriptor::open(directory, O_RDONLY | O_DIRECTORY);
  if (!hidden) return failed(directory);
  if (mount("tmpfs", directory.c_str(), "tmpfs", 0, formatted("size=%zu", bytes).c_str()) != 0) {
    return failed("mounting a tmpfs");
  }
  return "";
}

void copy_onto(const std::string& directory, const Descriptor& hidden) {
  std::error_code error;
  fs::copy(formatted("/proc/self/fd/%d", hidden.get()), directory, fs::copy_options::recursive,
           error);
  ASSERT_FALSE(error) << "copying onto the small disk: " << error.message();
}

dev_t device_of(const std::string& directory) {
  struct stat status {};
  EXPECT_EQ(stat(directory.c_str(), &status), 0) << directory << ": " << std::strerror(errno);
  return status.st_dev;
}

bool under_ci() {
  const char* ci = std::getenv("CI");
  return ci && std::string_view(ci) == "true";
}

}  // namespace

void on_small_disk(const std::string& directory, size_t bytes,
                   const std::function<void(const SmallDisk&)>& body) {
  const dev_t device = device_of(directory);
  Descriptor hidden;
  const auto prepare = [&] { return mount_small_disk(directory, bytes, hidden); };
  const auto run = [&] {
    copy_onto(directory, hidden);
    if (!testing::Test::HasFatalFailure()) body(SmallDisk(directory));
  };
  const std::string unready = in_child(prepare, run);
  EXPECT_EQ(device_of(directory), device) << "the small disk shows outside its namespace";
  if (unready.empty()) return;
  if (under_ci()) FAIL() << "no filesystem of its own, which CI must have: " << unready;
  GTEST_SKIP() << "no filesystem of its own: " << unready;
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
