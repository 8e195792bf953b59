#include "display/work_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "qx/common.h"
#include "runtime/numbers.h"
#include "support/text.h"

namespace zar {
namespace {

constexpr size_t kBufferSize = 32767;

Descriptor create_nameless_file() {
  const std::string_view directory = text_of(QXgetenv("TMPDIR"));
  std::string name = std::string(directory.empty() ? "/tmp" : directory) + "/zarsortXXXXXX";
  Descriptor file(mkostemp(name.data(), O_CLOEXEC));
  return file && unlink(name.c_str()) == 0 ? std::move(file) : Descriptor();
}

[[noreturn]] void fail() { throw SortFailure{ZAR_SORT_WORK_FILE_FAILED}; }

}  // namespace

WorkFile::WorkFile(MessageCode when_not_created) : file_(create_nameless_file()) {
  if (!file_) throw SortFailure{when_not_created};
}

void WorkFile::write(std::string_view record) {
  char length[sizeof(uint32_t)];
  store(length, static_cast<uint32_t>(record.size()));
  if (buffer_.size() + sizeof length + record.size() > kBufferSize) flush();
  buffer_.append(length, sizeof length).append(record);
}

void WorkFile::flush() {
  if (!file_.write_all(buffer_)) fail();
  buffer_.clear();
}

// The first run's marker has no run before it to end, so it is passed over.
void WorkFile::rewind() {
  flush();
  if (lseek(file_.get(), sizeof(uint32_t), SEEK_SET) < 0) fail();
}

std::optional<std::string_view> WorkFile::read() {
  const auto word = take(sizeof(uint32_t));
  if (!word && taken_ != buffer_.size()) fail();
  const uint32_t length = word ? load<uint32_t>(word->data()) : 0;
  if (length == 0) return std::nullopt;
  const auto record = take(length);
  if (!record) fail();
  return record;
}

std::optional<std::string_view> WorkFile::take(size_t count) {
  while (buffer_.size() - taken_ < count) {
    const size_t kept = buffer_.erase(0, std::exchange(taken_, 0)).size();
    buffer_.resize(std::max(count, kBufferSize));
    const ssize_t got = ::read(file_.get(), buffer_.data() + kept, buffer_.size() - kept);
    if (got < 0 && errno != EINTR) fail();
    buffer_.resize(kept + std::max<ssize_t>(got, 0));
    if (got == 0) return std::nullopt;
  }
  return std::string_view(buffer_).substr(std::exchange(taken_, taken_ + count), count);
}

}  // namespace zar
