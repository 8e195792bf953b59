#include "runtime/program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runtime/signals.h"

namespace zar {
namespace {

using enum ProgramResult::Ending;

// A host that ignores SIGCHLD has its children's exit statuses thrown away. This keeps them while
// it lives, and then clears away the host's own children that ended meanwhile.
class KeptExitStatuses {
 public:
  KeptExitStatuses() {
    sigaction(SIGCHLD, nullptr, &host_);
    if (!host_discards()) return;
    struct sigaction keeping = host_;
    if (keeping.sa_handler == SIG_IGN) keeping.sa_handler = SIG_DFL;
    keeping.sa_flags &= ~SA_NOCLDWAIT;
    sigaction(SIGCHLD, &keeping, nullptr);
  }
  KeptExitStatuses(const KeptExitStatuses&) = delete;

  ~KeptExitStatuses() {
    if (!host_discards()) return;
    sigaction(SIGCHLD, &host_, nullptr);
    while (waitpid(-1, nullptr, WNOHANG) > 0) continue;
  }

 private:
  bool host_discards() const {
    return host_.sa_handler == SIG_IGN || (host_.sa_flags & SA_NOCLDWAIT) != 0;
  }

  struct sigaction host_ {};
};

// Returns 0 or an error number.
int start(std::vector<std::string>& command, const sigset_t& mask, pid_t& child) {
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  posix_spawnattr_t attributes;
  if (const int error = posix_spawnattr_init(&attributes)) return error;
  posix_spawnattr_setsigmask(&attributes, &mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  const int error = posix_spawn(&child, words[0], nullptr, &attributes, words.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error;
}

ProgramResult wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {kNotWaitedFor, errno};
  }
  if (WIFSIGNALED(status)) return {kKilled, WTERMSIG(status)};
  return {kExited, WEXITSTATUS(status)};
}

}  // namespace

ProgramResult run_program(std::vector<std::string> command) {
  // Held, so that a handler that reaps every child cannot take this one.
  const HeldSignal held(SIGCHLD);
  const KeptExitStatuses kept;
  std::fflush(stdout);
  pid_t child = 0;
  int error = start(command, held.earlier_mask(), child);
  if (error == ENOEXEC) {  // a site's script without a "#!" line
    command.insert(command.begin(), "/bin/sh");
    error = start(command, held.earlier_mask(), child);
  }
  return error == 0 ? wait_for(child) : ProgramResult{kNotStarted, error};
}

}  // namespace zar
