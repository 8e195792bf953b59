#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "runtime/messages.h"
#include "runtime/signals.h"
#include "support/guarded.h"
#include "zar/completion.h"

namespace zar {
namespace {

constexpr pid_t kNoChild = -1;

struct Child {
  pid_t pid;
  rqb* astprm;
};

// Made before the handler is installed and never destroyed, since a child may end while the
// process exits. The handler only erases, which frees nothing; all else holds SIGCHLD.
constinit std::vector<Child>* childrenActive = nullptr;

// One signal may stand for several children.
void zarspawn_qioast(int) {
  const int interrupted_errno = errno;
  for (pid_t pid = 0; (pid = waitpid(-1, nullptr, WNOHANG)) > 0;) {
    const auto child = std::ranges::find(*childrenActive, pid, &Child::pid);
    if (child == childrenActive->end()) continue;
    ApiPost(child->astprm);
    childrenActive->erase(child);
  }
  errno = interrupted_errno;
}

[[noreturn]] void become(const char* image, const sigset_t& mask) {
  std::signal(SIGCHLD, SIG_IGN);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  execlp(image, image, nullptr);
  _exit(0);
}

pid_t spawn(const char* image, rqb* astprm) {
  const HeldSignal held(SIGCHLD);
  if (!childrenActive) childrenActive = new std::vector<Child>;
  install_lasting_handler(SIGCHLD, zarspawn_qioast);
  Child& child = childrenActive->emplace_back(Child{kNoChild, astprm});
  const pid_t pid = child.pid = fork();
  if (pid == 0) become(image, held.earlier_mask());
  if (pid == kNoChild) childrenActive->pop_back();
  return pid;
}

Status refuse_spawn(feedback& fb) {
  return guarded([&] { return set_outcome(fb, ZAR_FATAL, ZAR_SPAWN_FAILED); },
                 [&] { return set_outcome(fb, ZAR_FATAL, ZAR_SPAWN_FAILED, {kNoChild}); });
}

}  // namespace
}  // namespace zar

using namespace zar;

int32_t ApiPost(rqb* block) {
  if (!block) return 1;
  block->state = ZAR_RQB_POSTED;
  return 0;
}

uint32_t zarspawn(feedback* fb, const char* image, const void*, uint32_t* pid, const void*,
                  rqb* astprm) {
  const pid_t child = guarded(kNoChild, [&] { return spawn(image ? image : "", astprm); });
  if (child == kNoChild) return refuse_spawn(*fb);
  if (pid) *pid = child;
  fb->fdbk = ZAR_SPAWN_STARTED;
  return fb->rc = ZAR_SUCCESS;
}
