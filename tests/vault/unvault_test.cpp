#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The sets A1, of two volumes, and B1 are in NEAR.
class Unvault : public VaultTest {
 protected:
  Unvault() {
    add({.name = "A", .volumes = 2});
    add({.name = "B"});
    add_step(1, 2);
    add_descriptor();
    run_round();
  }
};

TEST_F(Unvault, BringsTheSetHomeAndKeepsItOutOfLaterCycles) {
  const auto asked = request("UNVAULT", "VAULT", {"VOLSET=a1", "VOLSET=B1"});
  EXPECT_EQ(container_unvault(asked.get()), 0);
  EXPECT_STREQ(asked->colval[0], "A1");
  EXPECT_THAT(slots(), ElementsAre("2/3 B1"));
  EXPECT_THAT(site_.message_log(),
              ContainsRegex("A1 was removed from vault NEAR\n.*A1 was checked in\n"
                            ".*A2 was removed from vault NEAR\n.*A2 was checked in\n"));
  expect_consistent();

  run_round();
  EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(Unvault, ChangesNothingUnlessItCanDoAll) {
  const struct {
    Texts columns;
    std::string refused, logged;
  } cases[] = {
      {{}, "never", "needs the VOLSET"},
      {{"VOLSER=A1"}, "never", "needs the VOLSET"},
      {{"VOLSET=X' OR 'A'='A"}, "never", "is not in any vault"},
      {{"VOLSET=A1"}, "UPDATE qx_zar.zar_vol ", "disk I/O error"},
      {{"VOLSET=A1"}, "UPDATE qx_zar.zar_volset", "disk I/O error"},
      {{"VOLSET=A1"}, "COMMIT", "disk I/O error"},
  };
  for (const auto& [columns, refused, logged] : cases) {
    site_.write("tape/log/messages.log", "");
    const WrappedClient client(refusing(refused));
    EXPECT_EQ(container_unvault(request("UNVAULT", "VAULT", columns).get()), 1);
    EXPECT_THAT(site_.message_log(), HasSubstr(logged));
    EXPECT_THAT(site_.message_log(), Not(HasSubstr("checked in")));
    EXPECT_THAT(slots(), ElementsAre("2/1 A1", "2/2 A2", "2/3 B1"));
    expect_consistent();
  }
}

}  // namespace
}  // namespace zar::test
