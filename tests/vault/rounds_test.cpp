#include "support/text.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Rounds = VaultTest;

// For each keep rule: how it is set, and the change after which a step no longer keeps by it.
TEST_F(Rounds, EachKeepRuleTakesASetOutThroughTwoVaultsAndHomeAgain) {
  const struct {
    std::string near, far, leave_near, leave_far;
  } rules[] = {
      {"permanent = 'Y'", "permanent = 'Y'",
       "UPDATE zar_rotation SET permanent = 'N' WHERE vault = 2",
       "UPDATE zar_rotation SET permanent = 'N'"},
      {formatted("keepdate = %d", day(1)), formatted("keepdate = %d", day(1)),
       formatted("UPDATE zar_rotation SET keepdate = %d WHERE vault = 2", day(0)),
       formatted("UPDATE zar_rotation SET keepdate = %d", day(0))},
      {"agedays = 7", "agedays = 30", formatted("UPDATE zar_file SET cdate = %d", day(-7)),
       formatted("UPDATE zar_file SET cdate = %d", day(-30))},
      {"idledays = 7", "idledays = 30", formatted("UPDATE zar_slot SET ldate = %d", day(-7)),
       formatted("UPDATE zar_slot SET ldate = %d", day(-30))},
      {"agedays = 7", "untilexp = 'Y'", formatted("UPDATE zar_file SET cdate = %d", day(-7)),
       formatted("UPDATE zar_file SET expdt = %d", day(0))},
  };
  add_descriptor();
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.near + ", " + rule.far);
    sql("DELETE FROM zar_rotation; DELETE FROM zar_file; DELETE FROM zar_vol;"
        "DELETE FROM zar_volset");
    add({.name = "A", .volumes = 2});
    add_step(1, 2, rule.near);
    add_step(2, 3, rule.far);

    run_round();
    EXPECT_THAT(slots(), ElementsAre("2/1 A1", "2/2 A2"));
    run_round();
    EXPECT_THAT(moves(), IsEmpty());

    sql(rule.leave_near);
    run_round();
    EXPECT_THAT(slots(), ElementsAre("3/1 A1", "3/2 A2"));

    sql(rule.leave_far);
    run_round();
    EXPECT_THAT(moves(), ElementsAre("A1 3>1 1 P"));
    EXPECT_THAT(slots(), ElementsAre("1/1 A1", "1/2 A2"));
  }
  EXPECT_EQ(site_.message_log(), "");
}

TEST_F(Rounds, KeepCountsPassSetsAlongAsOthersLeaveAndReuseTheirSlots) {
  add_descriptor();
  add_step(1, 2, "keepcount = 1");
  add_step(2, 3, "keepcount = 2");
  for (const char* name : {"D", "C", "B", "A"}) add({.name = name, .volumes = 2});

  run_round();
  EXPECT_THAT(moves(), ElementsAre("B1 1>3 2 P", "C1 1>3 2 P", "D1 1>2 1 P"));

  // However the slots are numbered, containers of one moment stay in their order of creation.
  sql("UPDATE zar_slot SET ctime = 0");
  run_round();
  EXPECT_THAT(moves(), IsEmpty());

  EXPECT_EQ(container_unvault(request("UNVAULT", "VAULT", {"VOLSET=D1"}).get()), 0);
  run_round();
  EXPECT_THAT(moves(), ElementsAre("A1 1>3 2 P", "C1 3>2 1 P"));
  EXPECT_THAT(sql("SELECT actvslots, freeslots FROM zar_vault WHERE token > 1 ORDER BY token"),
              ElementsAre("2|0", "4|0"));

  sql("UPDATE zar_rotation SET keepcount = 0 WHERE vault = 3");
  run_round();
  EXPECT_THAT(moves(), ElementsAre("A1 3>1 1 P", "B1 3>1 1 P"));
  run_round();
  EXPECT_THAT(slots(), ElementsAre("2/1 C1", "2/2 C2"));
}

}  // namespace
}  // namespace zar::test
