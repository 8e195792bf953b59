#include "tests/faults/job.h"

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <random>

#include "support/text.h"
#include "tests/support/process.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kCatalogue = "tape/data/zardb.sqlite";
constexpr const char* kLog = "tape/log/messages.log";

// Each row begins with a serial. Stamps and slot numbers differ from run to run and are left out.
constexpr const char* kRows =
    "SELECT volser, fstvol, volseq, efstvol, media, usecnt, file17, location FROM zar_vol ORDER BY "
    "1;"
    "SELECT fstvol, volcnt, filecnt, fscratch, edmid FROM zar_volset ORDER BY 1;"
    "SELECT fstvol, filseq, filename FROM zar_file ORDER BY 1, 2;"
    "SELECT volser, vault, sequence FROM zar_slot ORDER BY 1;"
    "SELECT volset, from_vault, to_vault, status = 'M' FROM zar_move ORDER BY 1";

constexpr int kKills = 25;
constexpr long kLongestFuse = 400'000;  // nanoseconds

bool is_a_step(const ClientCall& call) {
  return call.function == SQL_CONNECT || call.function == SQL_EXECUTE || call.function == SQL_FETCH;
}

void be_killed_in(long nanoseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec fuse{.it_value = {.tv_nsec = nanoseconds}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
      timer_settime(timer, 0, &fuse, nullptr) != 0) {
    std::abort();
  }
}

}  // namespace

void Job::SetUp() {
  first_file_ = site_.read(kCatalogue);
  untouched_ = objects();
  start_again();
  const Terminal terminal;
  const WrappedClient client([&](const ClientCall& call) {
    calls_ += is_a_step(call);
    return call.forward();
  });
  run();
  close();
  done_ = objects();
  ASSERT_NE(done_, untouched_) << terminal.err() << site_.message_log();
  for (const auto& object : done_) untouched_.try_emplace(object.first);
}

// A random call lights a short fuse, so that the kill falls inside the work however busy the
// machine is, and inside the database's own writes too.
void Job::kill_at_random_moments() {
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < kKills && !HasFailure(); ++round) {
    const int lighting = std::uniform_int_distribution(1, calls_)(random);
    const long fuse = std::uniform_int_distribution(1L, kLongestFuse)(random);
    SCOPED_TRACE(formatted("killed %ld ns after call %d", fuse, lighting));
    start_again();
    const Descriptor err = memory_file();
    Process victim([&] {
      dup2(err.get(), STDERR_FILENO);
      int calls = 0;
      const WrappedClient client([&](const ClientCall& call) {
        if (is_a_step(call) && ++calls == lighting) be_killed_in(fuse);
        return call.forward();
      });
      run();
      close();
      return calls < lighting ? 0 : pause();
    });
    ASSERT_EQ(victim.wait(), 128 + SIGKILL);

    EXPECT_THAT(sql("PRAGMA integrity_check"), ElementsAre("ok"));
    expect_whole(content_of(err) + site_.message_log());
    expect_can_be_finished();
  }
}

void Job::fail_each_call() {
  for (int failing = 1; failing <= calls_ && !HasFailure(); ++failing) {
    start_again();
    std::string refused;
    std::string told;
    OpenWork open;
    {
      const Terminal terminal;
      int calls = 0;
      const WrappedClient client(open.watching([&](const ClientCall& call) {
        if (!is_a_step(call) || ++calls != failing) return call.forward();
        refused = call.statement;
        return call.refuse();
      }));
      run();
      told = terminal.err() + site_.message_log();
    }
    SCOPED_TRACE(formatted("call %d failed: %s", failing, refused.c_str()));
    EXPECT_THAT(told, HasSubstr(ClientCall::kFaultText));
    EXPECT_TRUE(open.is_none());
    close();
    expect_whole(told);
    expect_can_be_finished();
  }
}

Job::Objects Job::objects() const {
  Objects found = untouched_;
  for (auto& object : found) object.second.clear();
  for (const std::string& row : sql(kRows)) found[row.substr(0, name_length_)] += row + '\n';
  return found;
}

void Job::start_again() const {
  site_.write(kCatalogue, first_file_);
  site_.write(kLog, "");
}

void Job::expect_whole(const std::string& told) const {
  for (const auto& [name, rows] : objects()) {
    if (says_performed(told, name)) {
      EXPECT_EQ(rows, done_.at(name)) << told;
    } else {
      EXPECT_THAT(rows, AnyOf(untouched_.at(name), done_.at(name)));
    }
  }
  expect_bookkeeping();
}

void Job::expect_can_be_finished() {
  const Terminal terminal;
  finish();
  close();
  EXPECT_EQ(objects(), done_) << terminal.err() << site_.message_log();
  expect_bookkeeping();
}

}  // namespace zar::test
