#include <cstdio>

#include "support/text.h"
#include "tests/faults/job.h"
#include "tests/support/update_session.h"

namespace zar::test {
namespace {

constexpr size_t kSerial = 6;
constexpr size_t kLetter = 1;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class RangeCreate : public Job {
 protected:
  RangeCreate() : Job(kSerial) {}

  void run() override { session_.run("CREATE VOLUME VOLSER=(AB0001:5,CD0001:3) MEDIA=CART"); }
  void close() override { session_.close(); }

  bool says_performed(const std::string& told, const std::string& serial) const override {
    return contains(told, "performed for VOLSER=" + serial);
  }

  UpdateSession session_;
};

class ScratchVolset : public Job {
 protected:
  ScratchVolset() : Job(kLetter) {
    add({.name = "A0000", .volumes = 3});
    add({.name = "B0000", .volumes = 2});
    sql("INSERT INTO zar_file (fstvol, filseq, filename) VALUES ('A00001', 2, 'MORE.DAT');"
        "UPDATE zar_file SET filegen = 1");
  }

  void run() override {
    session_.run("SCRATCH VOLSET FSTVOL=A00001 FILENAME=PAY.DAT VERIFY=N");
    session_.run("SCRATCH VOLSET FSTVOL=B00001 FILENAME=PAY.DAT VERIFY=N");
  }
  void close() override { session_.close(); }

  bool says_performed(const std::string& told, const std::string& set) const override {
    return contains(told, "performed for FSTVOL=" + set) || contains(told, "Volume " + set);
  }

  UpdateSession session_;
};

// A comes home from NEAR while B goes there.
class VaultCommit : public Job {
 protected:
  VaultCommit() : Job(kLetter) {
    add({.name = "A", .volumes = 2});
    add_step(1, 2, "untilexp = 'Y'");
    add_descriptor();
    run_round();
    sql(formatted("UPDATE zar_file SET expdt = %d", day(-1)));
    add({.name = "B", .filename = "NEW", .volumes = 2});
    cycle();
    EXPECT_THAT(moves(), testing::ElementsAre("A1 2>1 1 M", "B1 1>2 1 M"));
  }

  void run() override { commit(); }

  // The guard wants the moves that were made listed before it lets the others go ahead.
  void finish() override {
    sql("UPDATE zar_status SET status = 'F'");
    if (passes("LIST")) list({"SHIPPING=Y", "RECEIVING=Y"});
    EXPECT_TRUE(passes("COMMIT"));
    commit();
  }

  bool says_performed(const std::string&, const std::string&) const override { return false; }
  void expect_bookkeeping() const override { expect_consistent(); }

  static bool passes(const char* verb) {
    return checkVaultStatus(request(verb, "VAULT").get()) == 0;
  }
};

class TapeUse : public Job {
 protected:
  TapeUse() : Job(kLetter) {
    add({.name = "A"});
    sql("DELETE FROM zar_file; UPDATE zar_volset SET fscratch = 'Y'");
  }

  void run() override {
    bkq_result result{};
    const bool claimed = BKQupdate("A1", "nightly", "PAY.DAT", "rmt0", 30, "QXBK", &result) == 0;
    std::fputs(claimed ? "claimed" : result.text, stderr);
  }

  bool says_performed(const std::string& told, const std::string&) const override {
    return told == "claimed";
  }
};

TEST_F(RangeCreate, SurvivesAKillAtAnyMoment) { kill_at_random_moments(); }
TEST_F(ScratchVolset, SurvivesAKillAtAnyMoment) { kill_at_random_moments(); }
TEST_F(VaultCommit, SurvivesAKillAtAnyMoment) { kill_at_random_moments(); }

TEST_F(RangeCreate, SurvivesAnyFailedCall) { fail_each_call(); }
TEST_F(ScratchVolset, SurvivesAnyFailedCall) { fail_each_call(); }
TEST_F(VaultCommit, SurvivesAnyFailedCall) { fail_each_call(); }
TEST_F(TapeUse, SurvivesAnyFailedCall) { fail_each_call(); }

}  // namespace
}  // namespace zar::test
