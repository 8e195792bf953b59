#include "tests/support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

#include "tests/support/terminal.h"

namespace zar::test {
namespace {

constexpr unsigned kLongestWait = 10;

}  // namespace

Process::Process(const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid_ > 0) return;
  const int status = [&]() noexcept { return body(); }();
  std::fflush(nullptr);
  _exit(status);
}

Process::~Process() {
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  wait();
}

int Process::wait() {
  const pid_t child = std::exchange(pid_, 0);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int execute(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  execvp(words[0], words.data());
  std::perror(words[0]);
  return 127;
}

Outcome run(const std::vector<std::string>& command, std::string_view typed) {
  const Descriptor files[] = {memory_file(typed), memory_file(), memory_file()};
  Process program([&] {
    for (int stream = 0; stream < 3; ++stream) dup2(files[stream].get(), stream);
    return execute(command);
  });
  const int status = program.wait();
  return {status, content_of(files[STDOUT_FILENO]), content_of(files[STDERR_FILENO])};
}

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 30s;
  while (!condition()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

Deadline::Deadline(void (*expire)(int)) {
  struct sigaction handler {};
  handler.sa_handler = expire;
  sigaction(SIGALRM, &handler, &callers_);
  alarm(kLongestWait);
}

Deadline::~Deadline() {
  alarm(0);
  sigaction(SIGALRM, &callers_, nullptr);
}

}  // namespace zar::test
