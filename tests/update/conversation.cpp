#include "tests/update/conversation.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/terminal.h"

namespace zar::test {

Conversation::Conversation(const std::string& program, const std::string& command)
    : out_(memory_file()), err_(memory_file()) {
  int ends[2] = {};
  EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const Descriptor input(ends[0]);
  keyboard_ = Descriptor(ends[1]);
  process_.emplace([&] {
    dup2(input.get(), STDIN_FILENO);
    dup2(out_.get(), STDOUT_FILENO);
    dup2(err_.get(), STDERR_FILENO);
    return execute({program, command});
  });
}

bool Conversation::asks(std::string_view prompt) const {
  return eventually([&] { return content_of(err_).ends_with(prompt); });
}

void Conversation::type(std::string_view line) const {
  EXPECT_TRUE(keyboard_.write_all(std::string(line) + '\n'));
}

void Conversation::interrupt() const { kill(process_->pid(), SIGINT); }

Outcome Conversation::finish() {
  keyboard_.close();
  const int status = process_->wait();
  return {status, content_of(out_), content_of(err_)};
}

}  // namespace zar::test
