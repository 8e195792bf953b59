#pragma once

#include <signal.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zar::test {

// A second process that runs `body` and exits with its result. It is killed if it outlives this.
// Fork it before opening the catalogue: a connection must not be carried into a child.
class Process {
 public:
  explicit Process(const std::function<int()>& body);
  Process(const Process&) = delete;
  ~Process();

  pid_t pid() const { return pid_; }

  // The exit status, or 128 plus the signal that ended it.
  int wait();

 private:
  pid_t pid_;
};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs a program to its end, with `typed` as its standard input.
Outcome run(const std::vector<std::string>& command, std::string_view typed = "");

// Replaces this process by the program; for the body of a Process. Returns only on failure.
int execute(std::vector<std::string> command);

// Waits until `condition` holds; false when it has not after some seconds.
bool eventually(const std::function<bool()>& condition);

// A wait that outlives this by some seconds gets SIGALRM, handled by `expire`, so that a test of a
// wait that never ends fails instead of hanging. By default the signal only ends the sleep.
class Deadline {
 public:
  explicit Deadline(void (*expire)(int) = [](int) {});
  Deadline(const Deadline&) = delete;
  ~Deadline();

 private:
  struct sigaction callers_ {};
};

}  // namespace zar::test
