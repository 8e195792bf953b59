#include "tests/support/terminal.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::EndsWith;

class Guard : public VaultTest {
 protected:
  static int check(const char* verb) { return checkVaultStatus(request(verb, "VAULT").get()); }
};

TEST_F(Guard, NamesTheStepThatIsOutstanding) {
  const struct {
    std::string moves, last;
    const char* verb;
    std::string outstanding;
  } cases[] = {
      {"M", "CYCLE", "COMMIT", ""},
      {"M", "CYCLE", "UNVAULT", "CYCLE VAULT"},
      {"", "CYCLE", "LIST", "CYCLE VAULT"},
      {"DM", "COMMIT", "CYCLE", "CYCLE VAULT"},
      {"DM", "COMMIT", "COMMIT", "LIST VAULT SHIPPING=Y RECEIVING=Y"},
      {"DM", "COMMIT", "LIST", ""},
      {"S", "LIST", "COMMIT", "LIST VAULT RECEIVING=Y"},
      {"R", "LIST", "CYCLE", "LIST VAULT SHIPPING=Y"},
      {"P", "LIST", "CYCLE", ""},
  };
  for (const auto& [moves, last, verb, outstanding] : cases) {
    SCOPED_TRACE(moves + " " + verb);
    sql("DELETE FROM zar_move; UPDATE zar_status SET what = '" + last + "'");
    for (const char status : moves) {
      sql(std::string("INSERT INTO zar_move (volset, status) VALUES ('SET") + status + "', '" +
          status + "')");
    }
    site_.write("tape/log/messages.log", "\n");
    EXPECT_EQ(check(verb), outstanding.empty() ? 0 : 1);
    EXPECT_THAT(site_.message_log(), EndsWith(outstanding + "\n"));
  }
}

TEST_F(Guard, RefusesEverythingWhileACommandRuns) {
  sql("UPDATE zar_status SET status = 'A', who = 'OPER1', what = 'COMMIT', \"where\" = 'NODEA',"
      " when_date = 124060, when_time = 4523417");
  const Terminal terminal;
  EXPECT_EQ(check("LIST"), 1);
  EXPECT_EQ(terminal.err(),
            "User OPER1 started performing a COMMIT VAULT on node NODEA on 29-FEB-2024 at "
            "12:33:54.17\n");
}

TEST_F(Guard, RefusesWhenItCannotTell) {
  {
    const WrappedClient client(refusing("SELECT COUNT"));
    EXPECT_EQ(check("CYCLE"), 1);
    EXPECT_THAT(site_.message_log(), EndsWith("disk I/O error\n"));
  }
  sql("DELETE FROM zar_status");
  EXPECT_EQ(check("LIST"), 1);
}

}  // namespace
}  // namespace zar::test
