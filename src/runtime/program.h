#pragma once

#include <string>
#include <vector>

namespace zar {

struct ProgramResult {
  enum class Ending { kExited, kKilled, kNotStarted, kNotWaitedFor };

  bool succeeded() const { return ending == Ending::kExited && code == 0; }

  Ending ending;
  int code;  // the exit status, the signal, or errno
};

// Runs the program at the path `command[0]` and waits for its end. It gets `command` as its
// argument vector, which no shell interprets, and this process's environment and streams.
// Works whatever the host does about SIGCHLD, and leaves that as it was.
ProgramResult run_program(std::vector<std::string> command);

}  // namespace zar
