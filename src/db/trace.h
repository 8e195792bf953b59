#pragma once

#include <string>
#include <string_view>

#include "support/descriptor.h"

namespace zar {

// A handle's SQL display and call trace, and the file they go to. Nothing is buffered, and a
// trace that cannot be written never fails a request.
class Trace {
 public:
  // Everything is traced from the start when the environment names a file that opens.
  Trace();

  // One of the mode letters of _ZAMDB_DISPSQL. Without a file the mode falls back to 'N', but
  // for 'D', which stays and displays nothing.
  void set_mode(char mode);

  bool traces_calls() const { return calls_; }
  bool runs_statements() const { return display_ != Display::kOnly; }

  // Follows the name, in case the file was moved or removed since the last request.
  void reopen();

  // A line of the call trace.
  [[gnu::format(printf, 2, 3)]] void operator()(const char* format, ...) const;

  void show_statement(std::string_view text) const;

 private:
  enum class Display { kNone, kAndRun, kOnly };

  bool open_file();

  Display display_ = Display::kNone;
  bool calls_ = false;
  Descriptor file_;
  std::string name_;
};

// For "%zX": a trace shows an address whole, as plain hexadecimal digits.
inline size_t bits(const void* address) { return reinterpret_cast<size_t>(address); }

}  // namespace zar
