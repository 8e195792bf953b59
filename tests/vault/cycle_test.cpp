#include <unistd.h>

#include <filesystem>

#include "support/text.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Cycle = VaultTest;

TEST_F(Cycle, GivesEachVolumeAHomeSlotAndPlansOneMoveASet) {
  add({.name = "OLD", .created = -1});
  add({.name = "NEW", .volumes = 2});
  add_step(1, 2, "permanent = 'Y'", "OFF SITE");
  add_descriptor("*", "*", "schedule = 'OFF SITE'");

  EXPECT_EQ(cycle(), 0);
  EXPECT_THAT(sql("SELECT id, vault, prev_id, prev_vault, mediatype, mediaclass, sequence, status,"
                  " volset, volser, schedule, prevedmid, cuserid FROM zar_slot ORDER BY id"),
              ElementsAre("1|1|1|1|38|2|0|P|NEW1|NEW1|OFF SITE|BKQ|OPER1",
                          "2|1|2|1|38|2|0|N|NEW1|NEW2|OFF SITE|BKQ|OPER1",
                          "3|1|3|1|38|2|0|P|OLD1|OLD1|OFF SITE|BKQ|OPER1"));
  EXPECT_THAT(sql("SELECT * FROM zar_move WHERE volset = 'NEW1'"),
              ElementsAre("1|2|2|0|1|2|38|NEW1|OFF SITE|M"));
  EXPECT_THAT(sql("SELECT status, who, what, \"where\", when_date, fini_date FROM zar_status"),
              ElementsAre(formatted("F|OPER1|CYCLE|NODEA|%d|%d", day(0), day(0))));
  expect_consistent();
}

TEST_F(Cycle, PassesOverSetsThatAreNotEligible) {
  for (const char* name : {"TODAY", "EXP", "SCR", "OUT", "OFF", "UNV", "BARE"}) {
    add({.name = name, .volumes = 2});
  }
  sql(
      formatted("UPDATE zar_volset SET expdt = %d WHERE fstvol = 'TODAY1';"
                "UPDATE zar_volset SET expdt = %d WHERE fstvol = 'EXP1'",
                day(0), day(-1)));
  sql("UPDATE zar_volset SET fscratch = 'Y' WHERE fstvol = 'SCR1';"
      "UPDATE zar_vol SET location = 'LAB' WHERE volser = 'OUT2';"
      "UPDATE zar_vol SET fservice = 'I' WHERE volser = 'OFF2';"
      "UPDATE zar_volset SET aupgmid = 'UNVAULT' WHERE fstvol = 'UNV1';"
      "DELETE FROM zar_vol WHERE fstvol = 'BARE1'");
  add_step(1, 2);
  add_descriptor();

  EXPECT_EQ(cycle(), 0);
  EXPECT_THAT(moves(), ElementsAre("TODAY1 1>2 1 M"));
  EXPECT_THAT(site_.message_log(), HasSubstr("Volume set BARE1 has no volumes"));
}

TEST_F(Cycle, PicksSetsByFirstFileProgramAndAbend) {
  add({.name = "A", .filename = "PAY1.DAT"});
  add({.name = "B", .filename = "PAY22.DAT", .cprogram = "OTHER"});
  add({.name = "C", .filename = "O''NEIL"});
  sql("UPDATE zar_volset SET fabort = 'Y' WHERE fstvol = 'B1'");
  add_step(1, 2);

  const struct {
    std::string filename, cprogram, settings;
    Texts picked;
  } cases[] = {
      {"PAY*.DAT", "PAYROLL", "", {"A1"}}, {"PAY??.DAT", "*", "", {"B1"}},
      {"PAY1.DAT junk", "", "", {"A1"}},   {" PAY1.DAT", "PAY*", "", {"A1", "C1"}},
      {"*", "*", "abend = 'Y'", {"B1"}},   {"O''NEIL", "*", "", {"C1"}},
      {"PAY_.DAT", "*", "", {}},
  };
  for (const auto& [filename, cprogram, settings, picked] : cases) {
    sql("DELETE FROM zar_vcd");
    add_descriptor(filename, cprogram, settings);
    cycle();
    EXPECT_EQ(sql("SELECT volset FROM zar_move ORDER BY volset"), picked) << filename;
  }
}

TEST_F(Cycle, AnExactNameWinsOverAPatternAndNoContainerIsPlannedTwice) {
  add({.name = "A"});
  add({.name = "B", .filename = "OTHER"});
  add_step(1, 2);
  add_step(1, 3, "permanent = 'Y'", "YEARLY");
  add_descriptor("*");
  add_descriptor("?*");
  add_descriptor("PAY.DAT", "*", "schedule = 'YEARLY'");

  cycle();
  EXPECT_THAT(moves(), ElementsAre("A1 1>3 1 M", "B1 1>2 1 M"));
}

TEST_F(Cycle, OffersEachSeparateGroupEveryStep) {
  add({.name = "A", .filename = "F1", .cprogram = "P1"});
  add({.name = "B", .filename = "F1", .cprogram = "P1"});
  add({.name = "C", .filename = "F1", .cprogram = "P2"});
  add({.name = "D", .filename = "F2", .cprogram = "P2"});
  add_step(1, 2, "keepcount = 1");
  add_step(2, 3, "keepcount = 1");
  add_descriptor();

  for (const auto& [settings, vaults] : {std::pair{"sepdsn = 'N', sepjob = 'N'", "2311"},
                                         {"sepdsn = 'Y', sepjob = 'N'", "2312"},
                                         {"sepdsn = 'N', sepjob = 'Y'", "2323"},
                                         {"sepdsn = 'Y', sepjob = 'Y'", "2322"}}) {
    sql(std::string("UPDATE zar_vcd SET ") + settings);
    cycle();
    EXPECT_THAT(
        sql("SELECT group_concat(to_vault, '') FROM (SELECT * FROM zar_move ORDER BY volset)"),
        ElementsAre(vaults))
        << settings;
  }
}

TEST_F(Cycle, SimulationPrintsThePlanAndLeavesNothing) {
  add({.name = "A"});
  add_step(1, 2);
  add_descriptor("PAY*", "PAYROL?");
  add_descriptor("NOTHING");

  EXPECT_EQ(cycle({"SIMULATE=Y", "SIMULATE=N"}), 0);
  EXPECT_THAT(printed("SHIPPING_ZARDB"), ContainsRegex("000001 +A1 +A1"));
  EXPECT_THAT(printed("vaultS"),
              AllOf(HasSubstr("PAY%"), HasSubstr("PAYROL_"), ContainsRegex("A1 +PAY.DAT"),
                    ContainsRegex("-NONE- +-NONE-")));
  EXPECT_THAT(report_files(), Each(Not(ContainsRegex("vaultS.*pxf"))));
  EXPECT_THAT(moves(), IsEmpty());
  EXPECT_THAT(slots(), IsEmpty());
  expect_consistent();

  EXPECT_EQ(cycle({"SIMULATE=y"}), 0);
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 M"));
}

TEST_F(Cycle, RefusesAContainerThatGetsNoHomeSlotNumber) {
  add({.name = "A", .volumes = 2});
  add({.name = "B"});
  add_step(1, 2);
  add_descriptor();
  sql("UPDATE zar_vault SET maxslots = 1 WHERE token = 1");

  cycle();
  EXPECT_THAT(slots(), ElementsAre("1/1 B1"));
  EXPECT_THAT(site_.message_log(),
              AllOf(HasSubstr("ZARDB has run out"), HasSubstr("A1 was left out")));
  expect_consistent();
}

// A failed count must not make a set eligible, nor a failed move send a kept tape elsewhere.
TEST_F(Cycle, NoFailedStatementLeadsToAWrongMove) {
  add({.name = "KEPT"});
  add_step(1, 2);
  add_step(2, 3);
  add_descriptor();
  run_round();
  add({.name = "NEW", .volumes = 2});
  add({.name = "OFF"});
  sql("UPDATE zar_vol SET fservice = 'I' WHERE volser = 'OFF1'");

  for (int failing = 1;; ++failing) {
    SCOPED_TRACE(failing);
    site_.write("tape/log/messages.log", "");
    int calls = 0;
    const WrappedClient client(refusing_call(failing, calls));
    if (cycle() == 0) {
      EXPECT_THAT(sql("SELECT volset, to_vault, slotcount FROM zar_move"), Each("NEW1|2|2"));
    }
    expect_consistent();
    if (calls < failing) break;
    EXPECT_THAT(site_.message_log(), HasSubstr("disk I/O error"));
  }
}

// A1 stays at home, and the place in NEAR that it would have had goes to C1.
TEST_F(Cycle, AMoveThatIsRefusedTakesNoPlaceThatAStepKeeps) {
  for (const char* name : {"A", "B", "C"}) add({.name = name});
  add_step(1, 2, "keepcount = 2");
  add_step(2, 3);
  add_descriptor();
  const WrappedClient client([](const ClientCall& call) {
    const bool refused = call.statement.starts_with("INSERT INTO qx_zar.zar_move") &&
                         call.statement.find("'A1 ") != std::string_view::npos;
    return refused ? call.refuse() : call.forward();
  });

  EXPECT_EQ(cycle(), 0);
  EXPECT_THAT(moves(), ElementsAre("B1 1>2 1 M", "C1 1>2 1 M"));
  EXPECT_THAT(site_.message_log(),
              AllOf(HasSubstr("disk I/O error"), HasSubstr("A1 was left out")));
  expect_consistent();
}

TEST_F(Cycle, LeavesADataFileOfAnEarlierProcessAlone) {
  add({.name = "A"});
  add_step(1, 2);
  add_descriptor();
  const std::string stale = formatted("tape/vault_repts/vaultS%d.pxf", getpid());
  site_.write(stale, "stale\r\n");

  EXPECT_EQ(cycle(), 0);
  EXPECT_EQ(site_.read(stale), "stale\r\n");
  EXPECT_THAT(printed("vaultS"), ContainsRegex("A1 +PAY.DAT"));
}

TEST_F(Cycle, PlansEvenWhenNoReportCanBeWrittenButNotWithoutARunStatus) {
  add({.name = "A"});
  add_step(1, 2);
  add_descriptor();
  std::filesystem::remove(site_.path("tape/vault_repts"));

  EXPECT_EQ(cycle(), 0);
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 M"));
  EXPECT_THAT(site_.message_log(), HasSubstr("report VAULTSELECT cannot be created"));

  sql("DELETE FROM zar_status");
  EXPECT_EQ(cycle(), 0);
  EXPECT_THAT(moves(), IsEmpty());
}

}  // namespace
}  // namespace zar::test
