#include "runtime/program.h"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/process.h"
#include "tests/support/site.h"
#include "zar/completion.h"

namespace zar::test {
namespace {

using enum ProgramResult::Ending;

void expect_ending(const std::vector<std::string>& command, ProgramResult::Ending ending,
                   int code) {
  const ProgramResult result = run_program(command);
  EXPECT_EQ(result.ending, ending) << command.back();
  EXPECT_EQ(result.code, code) << command.back();
}

TEST(Program, SaysHowItEnded) {
  expect_ending({"/bin/sh", "-c", "exit 127"}, kExited, 127);
  expect_ending({"/bin/sh", "-c", "kill -KILL $$"}, kKilled, SIGKILL);
  expect_ending({"/no/such/program"}, kNotStarted, ENOENT);
}

TEST(Program, AScriptWithoutAnInterpreterLineGetsItsArgumentsAsTheyStand) {
  const Site site;
  site.write("my exit", "printf '[%s]' \"$@\" > \"$0.out\"\n");
  std::filesystem::permissions(site.path("my exit"), std::filesystem::perms::owner_all);
  EXPECT_TRUE(run_program({site.path("my exit"), "a b", "", "$(id);*"}).succeeded());
  EXPECT_EQ(site.read("my exit.out"), "[a b][][$(id);*]");
}

TEST(Program, ItsStatusReachesAHostThatIgnoresChildren) {
  std::signal(SIGCHLD, SIG_IGN);
  expect_ending({"/bin/sh", "-c", "exit 3"}, kExited, 3);
  EXPECT_EQ(std::signal(SIGCHLD, SIG_DFL), SIG_IGN);
}

TEST(Program, ItsStatusReachesAHostThatSpawnsAndTheHostsChildrenAreStillPosted) {
  feedback fb{};
  for (int round = 0; round < 10; ++round) {
    rqb block = {0, ZAR_RQB_PENDING};
    zarspawn(&fb, "true", nullptr, nullptr, nullptr, &block);
    expect_ending({"/bin/sh", "-c", "exit 3"}, kExited, 3);
    ASSERT_TRUE(eventually([&] { return block.state == ZAR_RQB_POSTED; }));
  }
}

}  // namespace
}  // namespace zar::test
