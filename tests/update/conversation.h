#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/descriptor.h"
#include "tests/support/process.h"

namespace zar::test {

// A program that waits at its prompts, so that a test can act between question and answer.
class Conversation {
 public:
  Conversation(const std::string& program, const std::string& command);

  // Waits until standard error ends with `prompt`.
  [[nodiscard]] bool asks(std::string_view prompt) const;

  void type(std::string_view line) const;
  void interrupt() const;

  // Ends the input and waits for the program.
  Outcome finish();

 private:
  Descriptor keyboard_;
  Descriptor out_;
  Descriptor err_;
  std::optional<Process> process_;
};

}  // namespace zar::test
