#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/status.h"
#include "support/descriptor.h"

namespace zar {

// Ends a sort, from however deep in a merge.
struct SortFailure {
  MessageCode code;
};

// A nameless file of sorted runs. Each run is a word 0 and then its records, each led by its
// length. It is written, rewound and read; a failure of any of these throws a SortFailure.
class WorkFile {
 public:
  explicit WorkFile(MessageCode when_not_created);

  void begin_run() { write({}); }
  void write(std::string_view record);

  void rewind();

  // The next record, good until the next call; nothing at the end of the run, after which the
  // next run begins.
  std::optional<std::string_view> read();

 private:
  void flush();

  // Nothing when the file ends first.
  std::optional<std::string_view> take(size_t count);

  Descriptor file_;
  std::string buffer_;
  size_t taken_ = 0;
};

}  // namespace zar
