#include "tests/support/process.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ConsoleRequest : public VaultTest {
 protected:
  ConsoleRequest() {
    add({.name = "A"});
    add_step(1, 2);
  }

  Outcome ask(Texts arguments) const {
    arguments.insert(arguments.begin(), site_.path("bin/console_request"));
    return run(arguments);
  }
};

TEST_F(ConsoleRequest, RunsARotationInTheOrderThatTheGuardAllows) {
  EXPECT_EQ(ask({"DEFINE", "VCD", "FILENAME=pay*", "CPROGRAM=*", "SCHEDULE=WEEKLY"}).status, 0);
  EXPECT_EQ(ask({"CYCLE", "VAULT"}).status, 0);
  EXPECT_EQ(ask({"LIST", "VAULT", "SHIPPING=Y"}).status, 1);
  EXPECT_EQ(ask({"COMMIT", "VAULT"}).status, 0);
  EXPECT_EQ(ask({"LIST", "VAULT", "SHIPPING=Y", "RECEIVING=Y"}).status, 0);
  EXPECT_THAT(moves(), ElementsAre("A1 1>2 1 P"));
  EXPECT_THAT(ask({"SELECT", "VOLUME", "VOLSER=A1"}).out, ContainsRegex("LOCATION +VAULTED"));
  EXPECT_EQ(ask({"UNVAULT", "VAULT", "VOLSET=A1"}).status, 0);
  EXPECT_THAT(slots(), IsEmpty());
}

TEST_F(ConsoleRequest, DoesNothingForABadRequestOrAUserWithoutTheRight) {
  add_descriptor();
  for (const Texts& arguments : {Texts{}, Texts{"CYCLE", "VOLUME"}, Texts{"CYCLE", "VAULT", "X"},
                                 Texts{"CYCLE", "VAULT", "X=" + std::string(260, 'x')}}) {
    EXPECT_EQ(ask(arguments).status, 2);
  }

  site_.write("tape/data/access.rules", "permit * QX-TAPE-VAULT LIST\n");
  EXPECT_EQ(ask({"CYCLE", "VAULT"}).status, 1);
  site_.write("tape/data/access.rules", "permit * * *\n");
  sql("DELETE FROM system_specauth");
  EXPECT_THAT(ask({"CYCLE", "VAULT"}).err, HasSubstr("does not have connect authority"));
  EXPECT_THAT(moves(), IsEmpty());
}

}  // namespace
}  // namespace zar::test
