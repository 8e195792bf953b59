#include "tests/support/terminal.h"

#include <gtest/gtest.h>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace zar::test {
namespace {

void reset_streams() {
  std::fflush(stdout);
  std::fflush(stderr);
  __fpurge(stdin);
  std::clearerr(stdin);
}

}  // namespace

Descriptor memory_file(std::string_view content) {
  Descriptor file(memfd_create("test", MFD_CLOEXEC));
  EXPECT_TRUE(file.write_all(content));
  lseek(file.get(), 0, SEEK_SET);
  return file;
}

std::string content_of(const Descriptor& file) {
  return read_file("/proc/self/fd/" + std::to_string(file.get())).value();
}

Terminal::Terminal(std::string_view typed)
    : files_{memory_file(typed), memory_file(), memory_file()} {
  reset_streams();
  for (int stream = 0; stream < 3; ++stream) {
    saved_[stream] = Descriptor(dup(stream));
    dup2(files_[stream].get(), stream);
  }
}

Terminal::~Terminal() {
  reset_streams();
  for (int stream = 0; stream < 3; ++stream) dup2(saved_[stream].get(), stream);
  if (testing::Test::HasFailure()) std::printf("%s%s", out().c_str(), err().c_str());
}

std::string Terminal::out() const {
  std::fflush(stdout);
  return content_of(files_[STDOUT_FILENO]);
}

std::string Terminal::err() const { return content_of(files_[STDERR_FILENO]); }

}  // namespace zar::test
