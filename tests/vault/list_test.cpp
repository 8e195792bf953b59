#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/text.h"
#include "tests/support/terminal.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A1, of two volumes, has been committed to NEAR, and B1 to FAR.
class List : public VaultTest {
 protected:
  List() {
    add({.name = "B", .filename = "SECOND"});
    add({.name = "A", .filename = "FIRST", .volumes = 2});
    add_step(1, 2, "keepcount = 1");
    add_step(2, 3);
    add_descriptor();
    cycle();
    commit();
  }

  // A list's file: NAME_PID and the suffix, or for a later edition NAME_PID.EDITION and the suffix.
  static std::string list_file(const std::string& name, const char* suffix, int edition = 1) {
    std::string file = formatted("tape/vault_repts/%s_%d", name.c_str(), getpid());
    if (edition > 1) file += formatted(".%d", edition);
    return file + suffix;
  }

  // The records of a data file, without their line ends.
  Texts records(const std::string& name, int edition = 1) const {
    std::istringstream file(site_.read(list_file(name, ".pxf", edition)));
    Texts lines;
    for (std::string line; std::getline(file, line);)
      lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  }
};

TEST_F(List, ShippingShowsTheOldSlotsAndReceivingTheNew) {
  EXPECT_EQ(list({"SHIPPING=Y"}), 0);
  EXPECT_THAT(records("SHIPPING_ZARDB"),
              ElementsAre("COMPNAME,REPTTYPE,VAULTNAME,SLOTCLIP,SLOTUSAGE,VAULTDESC,SLOT,VOLSER,"
                          "VOLSET,MTYPE,MCLASS",
                          AllOf(StartsWith("TAPE LIBRARY,SHIPPING,ZARDB,Slots moving from,3,"),
                                EndsWith(",000002,A1,A1,CART,MT")),
                          EndsWith(",000003,A2,A1,CART,MT"), EndsWith(",000001,B1,B1,CART,MT")));
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 S", "B1 1>3 2 S"));

  EXPECT_EQ(list({"RECEIVING=Y"}), 0);
  EXPECT_THAT(
      records("RECEIVING_FAR"),
      Contains("TAPE LIBRARY,RECEIVING,FAR,Slots being added to,1,The salt mine,000001,B1,B1,"
               "CART,MT"));
  EXPECT_THAT(
      printed("RECEIVING_NEAR"),
      AllOf(HasSubstr("TAPE LIBRARY"), HasSubstr("Across the street"),
            ContainsRegex("000002 +A2 +A1 +CART +MT"), HasSubstr("Slots being added to NEAR: 2")));
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 P", "B1 1>3 2 P"));
}

TEST_F(List, NamedVaultsMarkOnlyTheirOwnEndOfAMove) {
  list({"SHIPPING=Y", "RECEIVING=Y", "ID=NEAR", "ID=U", "ID=V", "ID=W", "ID=X", "ID=' OR ''='"});
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 R", "B1 1>3 2 D"));
  EXPECT_THAT(site_.message_log(), HasSubstr("no moves to list for vault NEAR"));

  list({"SHIPPING=Y", "ID=NEAR", "ID=*"});
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 P", "B1 1>3 2 S"));
}

TEST_F(List, APlannedMoveIsShippedFromItsPresentSlotAndNotYetReceived) {
  sql("DELETE FROM zar_rotation WHERE vault = 2");
  cycle({"SHIPPING=Y"});
  EXPECT_THAT(records("SHIPPING_NEAR"),
              ElementsAre(testing::_, HasSubstr(",000001,A1,"), HasSubstr(",000002,A2,")));

  list({"RECEIVING=Y"});
  EXPECT_THAT(records("RECEIVING_FAR"), IsEmpty());
  EXPECT_THAT(moves(), ElementsAre("A1 2>3 2 M"));
}

TEST_F(List, InventoryCountsDownAndShowsAnEmptyVault) {
  sql("UPDATE zar_slot SET id = 1234567, mediaclass = 0 WHERE volser = 'A1'");
  list({"INVENTORY=Y"});
  EXPECT_THAT(
      records("INVENTORY_NEAR"),
      ElementsAre(testing::_, EndsWith("in use in,2,Across the street,000002,A2,A1,CART,MT"),
                  EndsWith("in use in,1,Across the street,1234567,A1,A1,  -  ,  -  ")));
  EXPECT_THAT(printed("INVENTORY_NEAR"), HasSubstr("Slots in use in NEAR: 2"));
  EXPECT_THAT(records("INVENTORY_ZARDB"), Contains(EndsWith(",-NONE-,-NONE-,-NONE-,  -  ,  -  ")));
  EXPECT_THAT(printed("INVENTORY_ZARDB"), HasSubstr("Slots in use in ZARDB: 0"));

  sql("DELETE FROM zar_vault");
  list({"INVENTORY=Y"});
  EXPECT_THAT(site_.message_log(), HasSubstr("No vault is defined"));
}

TEST_F(List, AVaultNameNeitherLeavesTheFolderNorSharesAFile) {
  sql("UPDATE zar_vault SET id = '/../X' WHERE token = 2;"
      "UPDATE zar_vault SET id = '%2F%2E%2E%2FX' WHERE token = 3");
  list({"RECEIVING=Y"});
  EXPECT_THAT(records("RECEIVING_%2F%2E%2E%2FX"), Contains(HasSubstr(",A1,")));
  EXPECT_THAT(records("RECEIVING_%252F%252E%252E%252FX"), Contains(HasSubstr(",B1,")));
}

TEST_F(List, EachListKeepsItsOwnDataFileBesideItsTextAndReplacesNone) {
  const Texts inventory = {"INVENTORY=Y", "ID=NEAR"};
  list(inventory);
  sql("UPDATE zar_slot SET id = 7 WHERE volser = 'A2'");
  list(inventory);
  // Left by a process that had the same id: a data file, and a text without its data file.
  site_.write(list_file("INVENTORY_NEAR", ".pxf", 3), "stale\r\n");
  site_.write(list_file("INVENTORY_NEAR", ".txt", 4), "stale\n");
  sql("UPDATE zar_slot SET id = 8 WHERE volser = 'A2'");
  list(inventory);

  for (const auto& [edition, slot] : {std::pair{1, "000002"}, {2, "000007"}, {5, "000008"}}) {
    SCOPED_TRACE(edition);
    EXPECT_THAT(records("INVENTORY_NEAR", edition),
                Contains(HasSubstr(formatted(",%s,A2,", slot))));
    EXPECT_THAT(site_.read(list_file("INVENTORY_NEAR", ".txt", edition)),
                ContainsRegex(formatted("%s +A2", slot)));
  }
  EXPECT_EQ(site_.read(list_file("INVENTORY_NEAR", ".pxf", 3)), "stale\r\n");
  EXPECT_EQ(site_.read(list_file("INVENTORY_NEAR", ".txt", 4)), "stale\n");
  EXPECT_FALSE(std::filesystem::exists(site_.path(list_file("INVENTORY_NEAR", ".txt", 3))));
  EXPECT_FALSE(std::filesystem::exists(site_.path(list_file("INVENTORY_NEAR", ".pxf", 4))));
}

TEST_F(List, MovesThatWereNotPrintedAreNotMarked) {
  const auto expect_unmarked = [&](const char* logged) {
    EXPECT_EQ(list({"SHIPPING=Y", "RECEIVING=Y"}), 0);
    EXPECT_THAT(site_.message_log(), HasSubstr(logged));
    EXPECT_THAT(moves(), Each(EndsWith("D")));
    EXPECT_THAT(report_files(), Each(StartsWith("vaultS")));
  };
  {
    const WrappedClient client(refusing("SELECT mo.status"));
    expect_unmarked("disk I/O error");
  }
  std::filesystem::remove(site_.path("tape/templates/VAULT.R"));
  expect_unmarked("Report VAULT cannot be generated");

  void* handle = nullptr;
  OpenZardb(&handle);
  unsetenv("QXRGLBL0000");
  const Terminal terminal;
  list({"SHIPPING=Y"});
  EXPECT_THAT(terminal.err(), HasSubstr("report VAULT cannot be created"));
  EXPECT_THAT(moves(), Each(EndsWith("D")));
}

TEST_F(List, NeedsAListToPrint) {
  EXPECT_EQ(list({}), 1);
  EXPECT_EQ(list({"SHIPPING=N", "SHIPPING=Y", "ID=NEAR"}), 1);
  EXPECT_THAT(site_.message_log(), HasSubstr("LIST VAULT needs"));
  EXPECT_EQ(list({"SHIPPING=y"}), 0);
  EXPECT_THAT(moves(), Each(EndsWith("D")));
}

}  // namespace
}  // namespace zar::test
