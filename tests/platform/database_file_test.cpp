#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <list>

#include "qx/common.h"
#include "support/installation.h"
#include "support/text.h"
#include "tests/platform/client.h"
#include "tests/support/process.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kFile = "tape/data/zardb.sqlite";

// Runs `body` in eight processes that start together, and gives their exit statuses.
std::vector<int> in_eight_processes(const std::function<std::string()>& body) {
  int gate[2];
  EXPECT_EQ(pipe(gate), 0);
  std::list<Process> processes;
  while (processes.size() < 8) {
    processes.emplace_back([&] {
      close(gate[1]);
      char nothing = 0;
      const std::string outcome = read(gate[0], &nothing, 1) == 0 ? body() : "no start";
      if (outcome != Client::kDone) std::fprintf(stderr, "%s\n", outcome.c_str());
      return outcome != Client::kDone;
    });
  }
  close(gate[0]);
  close(gate[1]);
  std::vector<int> statuses;
  for (Process& process : processes) statuses.push_back(process.wait());
  return statuses;
}

// Reads the home vault's limit and writes it back one higher.
std::string count_up(Client& client) {
  if (client.execute("BEGIN WORK MULTI;") != Client::kDone) return client.outcome();
  const int count = leading_number(client.select("SELECT maxslots FROM zar_vault;").at(0));
  if (client.execute(formatted("UPDATE zar_vault SET maxslots = %d;", count + 1)) !=
      Client::kDone) {
    return client.outcome();
  }
  return client.execute("COMMIT WORK;");
}

TEST(DatabaseFile, TheFirstConnectMakesADurableCatalogueClosedToOthers) {
  const Site site;
  umask(077);
  Client client("ZARDB");
  ASSERT_EQ(client.outcome(), Client::kDone);

  for (const std::string suffix : {"", "-wal", "-shm"}) {
    EXPECT_EQ(fs::status(site.path(kFile + suffix)).permissions(), fs::perms{0660}) << suffix;
  }
  EXPECT_THAT(site.sql("PRAGMA journal_mode; PRAGMA user_version; SELECT status FROM zar_status;"
                       "SELECT id, token FROM zar_vault; SELECT * FROM system_specauth"),
              ElementsAre("wal", "1", "F", "ZARDB|1", upper(qx_set_user()) + "|Y"));
  EXPECT_THAT(client.select("SELECT COUNT(*) FROM pragma_synchronous WHERE synchronous = 2;"),
              ElementsAre("1"));
}

TEST(DatabaseFile, ASiteNamesOnlyTheColumnsItCaresAbout) {
  const Site site;
  Client client;
  EXPECT_THAT(site.sql("SELECT t.name, c.name FROM sqlite_schema t, pragma_table_info(t.name) c "
                       "WHERE t.type = 'table' AND c.dflt_value IS NULL"),
              IsEmpty());
  site.sql("INSERT INTO zar_vault (id) VALUES ('BANK'), ('CAVE')");
  EXPECT_THAT(client.select("SELECT token, maxslots FROM zar_vault ORDER BY id;"),
              ElementsAre("2|0", "3|0", "1|0"));
}

TEST(DatabaseFile, ABadNameOrRootIsRefusedAndNothingIsCreated) {
  const Site site;
  for (const char* name : {"", "../zardb", "zar db", "zardb.old", "zardb?mode=memory"}) {
    EXPECT_EQ(Client(name).outcome(), failed("the database name is not a plain word")) << name;
  }

  setenv(kRootVariable, site.path("mistyped").c_str(), 1);
  EXPECT_THAT(Client().outcome(), StartsWith(failed("No such file or directory: /")));
  EXPECT_FALSE(fs::exists(site.path("mistyped")));

  unsetenv(kRootVariable);
  Client unconnected;
  EXPECT_EQ(unconnected.outcome(), failed("the installation root QXRGLBL0000 is not set"));
  EXPECT_EQ(unconnected.execute("COMMIT WORK;"), failed("there is no connection"));
}

TEST(DatabaseFile, ANewerOrForeignFileIsRefusedAndLeftAsItIs) {
  const Site site;
  const std::pair<const char*, const char*> cases[] = {
      {"PRAGMA user_version = 2", "its schema, version 2, is newer than this library"},
      {"CREATE TABLE payroll (name)", "the file is not a tape catalogue"}};
  for (const auto& [setup, reason] : cases) {
    site.write(kFile, "");
    site.sql(setup);
    const std::string before = site.read(kFile);
    EXPECT_EQ(Client().outcome(), failed(reason));
    EXPECT_TRUE(site.read(kFile) == before) << setup;
  }
}

TEST(DatabaseFile, FirstConnectsMayRace) {
  for (int round = 0; round < 10; ++round) {
    const Site site;
    ASSERT_THAT(in_eight_processes([] { return Client().outcome(); }), Each(0));
    ASSERT_THAT(site.sql("SELECT COUNT(*) FROM zar_status, zar_vault, system_specauth"),
                ElementsAre("1"));
  }
}

// Each also has a cursor open on a snapshot that the others make stale.
TEST(DatabaseFile, EightWritersThatComeAndGoLoseNoUpdate) {
  const Site site;
  const auto write = [] {
    std::string outcome = Client::kDone;
    for (int i = 0; i < 25 && outcome == Client::kDone; ++i) {
      Client client;
      if (client.outcome() != Client::kDone) return client.outcome();
      client.execute("SELECT token FROM zar_vault;", 1);
      outcome = count_up(client);
    }
    return outcome;
  };
  EXPECT_THAT(in_eight_processes(write), Each(0));
  EXPECT_THAT(site.sql("SELECT maxslots FROM zar_vault"), ElementsAre("200"));
}

}  // namespace
}  // namespace zar::test
