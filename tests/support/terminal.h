#pragma once

#include <string>
#include <string_view>

#include "support/descriptor.h"

namespace zar::test {

// Stands in for the terminal while it lives: standard input is `typed`, and what the process
// writes to standard output and error is kept. The test's own failures are shown afterwards.
class Terminal {
 public:
  explicit Terminal(std::string_view typed = "");
  Terminal(const Terminal&) = delete;
  ~Terminal();

  // All that was written so far.
  std::string out() const;
  std::string err() const;

 private:
  Descriptor files_[3];
  Descriptor saved_[3];
};

// A nameless file that holds `content`, positioned at its start.
Descriptor memory_file(std::string_view content = "");

// The whole of such a file, wherever it is positioned.
std::string content_of(const Descriptor& file);

}  // namespace zar::test
