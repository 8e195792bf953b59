#include <cstdlib>

#include "support/text.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The two-volume set A1, planned to go from home to NEAR.
class Commit : public VaultTest {
 protected:
  Commit() {
    add({.name = "A", .volumes = 2});
    add_step(1, 2);
    add_descriptor();
    cycle();
  }
};

TEST_F(Commit, FillsFreedSlotsLowestFirstAndChecksTheVolumesOut) {
  sql("INSERT INTO zar_free VALUES (3, 2), (1, 2), (2, 2); UPDATE zar_vault SET actvslots = 77");

  EXPECT_EQ(commit(), 0);
  EXPECT_THAT(sql("SELECT volser, vault, id, prev_vault, prev_id, sequence, status FROM zar_slot"),
              ElementsAre("A1|2|1|1|1|1|A", "A2|2|2|1|2|1|A"));
  EXPECT_THAT(sql("SELECT id, actvslots, freeslots, luserid FROM zar_vault WHERE token < 3"
                  " ORDER BY token"),
              ElementsAre("ZARDB|0|2|OPER1", "NEAR|2|1|OPER1"));
  EXPECT_THAT(
      sql("SELECT DISTINCT location, locdate, aupgmid, auopsys, aunode, auuserid FROM zar_vol"),
      ElementsAre(formatted("VAULTED|%d|ZARVAULT|5|NODEA|OPER1", day(0))));
  EXPECT_THAT(sql("SELECT edmid, aupgmid FROM zar_volset"), ElementsAre("VMS|ZARVAULT"));
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 D"));
  EXPECT_THAT(sql("SELECT status, what FROM zar_status"), ElementsAre("F|COMMIT"));
}

TEST_F(Commit, TellsTheUserExitOfEachSlotWithoutAShellAndIgnoresItsAnswer) {
  site_.write_script("exits/vault_exit",
                     "printf '<%s>' \"$@\" >> " + site_.path("calls") + "; exit 3");
  setenv("PATH", site_.path("exits").c_str(), 1);
  sql("UPDATE zar_vault SET id = 'A B;$(x)' WHERE token = 2;"
      "UPDATE zar_slot SET mediaclass = 0 WHERE volser = 'A2'");

  commit();
  EXPECT_EQ(site_.read("calls"),
            "<ZARDB><1><A1><A1><CART><MT><A B;$(x)><1>"
            "<ZARDB><2><A1><A2><><><A B;$(x)><2>");
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 D"));
}

TEST_F(Commit, AMoveWithinAVaultRestampsTheSlotsAndChecksTheFirstVolumeOutAgain) {
  commit();
  sql("UPDATE zar_vol SET location = ''; UPDATE zar_slot SET ldate = 100001;"
      "UPDATE zar_rotation SET sequence = 3");
  cycle();
  EXPECT_THAT(moves(), ElementsAre("A1 2>2 3 M"));

  commit();
  EXPECT_THAT(sql("SELECT DISTINCT sequence, ldate FROM zar_slot"),
              ElementsAre(formatted("3|%d", day(0))));
  EXPECT_THAT(sql("SELECT location FROM zar_vol ORDER BY volser"), ElementsAre("VAULTED", ""));
  EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(Commit, AFullOrUndefinedDestinationLeavesTheContainerAndSaysSo) {
  sql("UPDATE zar_vault SET maxslots = 1 WHERE token = 2");
  commit();
  EXPECT_THAT(moves(), ElementsAre("A1 1>0 1 D"));
  EXPECT_THAT(slots(), ElementsAre("1/1 A1", "1/2 A2"));
  EXPECT_THAT(site_.message_log(), HasSubstr("Vault NEAR is full: set A1 stays in ZARDB"));

  // Nobody is told to carry the tapes, and the rotation goes on.
  list({"SHIPPING=Y", "RECEIVING=Y"});
  EXPECT_EQ(printed("SHIPPING") + printed("RECEIVING"), "");
  sql("UPDATE zar_rotation SET vault = 9");
  run_round();
  EXPECT_THAT(moves(), ElementsAre("A1 1>0 1 P"));
}

TEST_F(Commit, RunningOutOfNumbersHalfWayRollsTheMoveBack) {
  sql("UPDATE zar_vault SET maxslots = 1 WHERE token = 2; UPDATE zar_move SET slotcount = 1");

  EXPECT_EQ(commit(), 0);
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 M"));
  EXPECT_THAT(site_.message_log(),
              AllOf(HasSubstr("NEAR has run out"), HasSubstr("A1 was not moved")));
  expect_consistent();
}

TEST_F(Commit, AVolumeThatLeftTheCatalogueDoesNotStopTheMove) {
  sql("DELETE FROM zar_vol; DELETE FROM zar_volset");
  commit();
  EXPECT_THAT(slots(), ElementsAre("2/1 A1", "2/2 A2"));
}

TEST_F(Commit, HomeKeepsOnlyContainersThatMoveOrAreCheckedOut) {
  add({.name = "B"});
  add({.name = "C"});
  sql("DELETE FROM zar_rotation");
  cycle();
  sql("UPDATE zar_vol SET location = 'LAB' WHERE volser = 'A2';"
      "UPDATE zar_move SET from_vault = 2, status = 'D' WHERE volset = 'B1'");

  commit();
  EXPECT_THAT(slots(), ElementsAre("1/1 A1", "1/2 A2", "1/3 B1"));
}

TEST_F(Commit, AnyFailedStatementIsLoggedLeavesContainersWholeAndCanBeMadeGood) {
  commit();
  add({.name = "B", .volumes = 2});
  sql(
      formatted("UPDATE zar_file SET expdt = %d WHERE fstvol = 'A1';"
                "UPDATE zar_file SET filename = 'NEW' WHERE fstvol = 'B1';"
                "UPDATE zar_rotation SET permanent = 'N', untilexp = 'Y'",
                day(0)));
  cycle();
  ASSERT_THAT(moves(), ElementsAre("A1 2>1 1 M", "B1 1>2 1 M"));
  const std::string planned = site_.read("tape/data/zardb.sqlite");

  for (int failing = 1;; ++failing) {
    SCOPED_TRACE(failing);
    site_.write("tape/data/zardb.sqlite", planned);
    site_.write("tape/log/messages.log", "");
    int calls = 0;
    {
      const WrappedClient client(refusing_call(failing, calls));
      commit();
    }
    if (calls < failing) break;
    EXPECT_THAT(site_.message_log(), HasSubstr("disk I/O error"));
    expect_consistent();

    commit();
    EXPECT_THAT(moves(), ElementsAre("A1 2>1 1 D", "B1 1>2 1 D"));
    EXPECT_THAT(sql("SELECT DISTINCT volset, vault FROM zar_slot ORDER BY 1"),
                ElementsAre("A1|1", "B1|2"));
    expect_consistent();
  }
}

}  // namespace
}  // namespace zar::test
