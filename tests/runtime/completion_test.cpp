#include "zar/completion.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "runtime/signals.h"
#include "support/text.h"
#include "tests/support/process.h"
#include "tests/support/wrap.h"

namespace {

bool fork_fails = false;

}  // namespace

pid_t fork() noexcept { return fork_fails ? -1 : REAL_CALL(fork)(); }

namespace zar::test {
namespace {

using namespace std::chrono;

struct Block : rqb {
  Block() : rqb{0, ZAR_RQB_PENDING} {}
  bool posted() const { return state == ZAR_RQB_POSTED; }
  bool posted_soon() const {
    return eventually([this] { return posted(); });
  }
};

void wait_without_reaping(pid_t pid) {
  siginfo_t ending{};
  EXPECT_EQ(waitid(P_PID, pid, &ending, WEXITED | WNOWAIT), 0);
}

TEST(Children, AllThatEndedBeforeOneSignalAreReapedAndPosted) {
  feedback fb{};
  Block blocks[3];
  {
    const HeldSignal held(SIGCHLD);
    const pid_t stranger = fork();
    if (stranger == 0) _exit(0);
    wait_without_reaping(stranger);
    Block* block = blocks;
    for (const char* image : {"true", "false", "no-such-image"}) {
      uint32_t pid = 0;
      EXPECT_EQ(zarspawn(&fb, image, nullptr, &pid, nullptr, block++), ZAR_SUCCESS);
      wait_without_reaping(static_cast<pid_t>(pid));
    }
  }
  EXPECT_EQ(fb.fdbk, ZAR_SPAWN_STARTED);
  for (const Block& block : blocks) EXPECT_TRUE(block.posted());
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(Children, OneThatCannotBeCreatedIsReported) {
  fork_fails = true;
  feedback fb{};
  Block block;
  uint32_t pid = 0;
  EXPECT_EQ(zarspawn(&fb, "true", nullptr, &pid, nullptr, &block), ZAR_FATAL);
  fork_fails = false;
  EXPECT_EQ(fb.fdbk, ZAR_SPAWN_FAILED);
  EXPECT_TRUE(trimmed(fb.msg).ends_with("-1"));
  EXPECT_EQ(pid, 0);
}

void timer(int function, int hundredths, Block& block) {
  feedback fb{};
  EXPECT_EQ(zartimer(&fb, function, hundredths, &block), ZAR_SUCCESS);
}

seconds alarm_setting() {
  itimerval setting{};
  getitimer(ITIMER_REAL, &setting);
  return ceil<seconds>(seconds(setting.it_value.tv_sec) + microseconds(setting.it_value.tv_usec));
}

TEST(Timers, EachRunsItsOwnTimeFromItsOwnStart) {
  Block distant, first, second, cancelled;
  timer(ZARTIMER_START, 100'000, distant);
  timer(ZARTIMER_START, 100, first);
  usleep(300'000);
  const auto started = steady_clock::now();
  {
    const HeldSignal held(SIGALRM);
    timer(ZARTIMER_START, 100, cancelled);
    timer(ZARTIMER_START, 199, second);
    timer(ZARTIMER_CANCEL, 0, cancelled);
  }
  EXPECT_TRUE(second.posted_soon());
  EXPECT_GE(steady_clock::now() - started, 1s);
  EXPECT_TRUE(first.posted());
  EXPECT_FALSE(cancelled.posted() || distant.posted());
  EXPECT_GT(alarm_setting(), 900s);
  timer(ZARTIMER_CANCEL, 0, distant);
  EXPECT_EQ(alarm_setting(), 0s);
}

TEST(Timers, RequestsThatStartNoTimerLeaveTheAlarmAlone) {
  Block brief, unknown;
  alarm(1000);
  timer(ZARTIMER_START, 99, brief);
  EXPECT_TRUE(brief.posted());
  timer(ZARTIMER_CANCEL, 0, unknown);
  feedback fb{};
  EXPECT_EQ(zartimer(&fb, 3, 100, &unknown), ZAR_SEVERE);
  EXPECT_EQ(fb.fdbk, ZAR_TIMER_UNKNOWN_FUNCTION);
  EXPECT_EQ(ApiPost(nullptr), 1);
  EXPECT_GT(alarm(0), 900);
}

}  // namespace
}  // namespace zar::test
