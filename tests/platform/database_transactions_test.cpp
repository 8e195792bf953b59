#include <gmock/gmock.h>

#include "support/text.h"
#include "tests/platform/client.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSlots = "SELECT slot FROM zar_free ORDER BY vault, slot;";

class DatabaseTransactions : public testing::Test {
 protected:
  void run(std::initializer_list<const char*> statements) {
    for (const char* statement : statements) {
      EXPECT_EQ(client.execute(statement), Client::kDone) << statement;
    }
  }

  // `other` is made to give up at once, in place of waiting its minute.
  bool is_locked() {
    sqlite3_busy_handler(other.sqlite(), nullptr, nullptr);
    const bool locked = other.execute("BEGIN WORK MULTI;") == failed("database is locked");
    EXPECT_EQ(other.execute("ROLLBACK WORK;"), Client::kDone);
    return locked;
  }

  void pragma(const char* statement) {
    ASSERT_EQ(sqlite3_exec(client.sqlite(), statement, nullptr, nullptr, nullptr), SQLITE_OK);
  }

  Site site;
  Client client{"ZARDB"};
  Client other{"zardb"};
};

TEST_F(DatabaseTransactions, OnlyMultiLocksBeforeTheFirstWrite) {
  for (const std::string mode : {"TRANSIENT", "", "MULTI TRANSIENT", "MULTI"}) {
    run({("BEGIN WORK " + mode + ";").c_str(), "SELECT status FROM zar_status;"});
    EXPECT_EQ(is_locked(), mode == "MULTI") << mode;
    run({"INSERT INTO zar_free VALUES (1, 1);"});
    EXPECT_TRUE(is_locked()) << mode;
    run({"ROLLBACK WORK;"});
    EXPECT_FALSE(is_locked()) << mode;
    EXPECT_THAT(client.select(kSlots), IsEmpty()) << mode;
  }
}

TEST_F(DatabaseTransactions, ABeginJoinsAndAnEndOutsideSucceeds) {
  run({"COMMIT WORK;", "ROLLBACK WORK;", "BEGIN WORK TRANSIENT;", "BEGIN WORK MULTI;"});
  EXPECT_TRUE(is_locked());
  run({"INSERT INTO zar_free VALUES (1, 1);", "BEGIN WORK;", "BEGIN WORK MULTI;",
       "INSERT INTO zar_free VALUES (2, 1);"});
  EXPECT_THAT(other.select(kSlots), IsEmpty());
  run({"COMMIT WORK;", "INSERT INTO zar_free VALUES (3, 1);", "ROLLBACK WORK;"});
  EXPECT_THAT(other.select(kSlots), ElementsAre("1", "2", "3"));
}

TEST_F(DatabaseTransactions, DisconnectingRollsBackAndUnlocks) {
  {
    Client leaver;
    leaver.execute("BEGIN WORK;");
    ASSERT_EQ(leaver.execute("INSERT INTO zar_free VALUES (1, 1);"), Client::kDone);
    ASSERT_EQ(leaver.execute(kSlots, 1), Client::kDone);
  }
  EXPECT_FALSE(is_locked());
  EXPECT_THAT(client.select(kSlots), IsEmpty());
}

TEST_F(DatabaseTransactions, AfterAFullDiskTheRestOfTheTransactionFails) {
  pragma("PRAGMA max_page_count = 1");
  run({"BEGIN WORK MULTI;", "INSERT INTO zar_free VALUES (1, 1);"});
  ASSERT_EQ(client.execute(kSlots, 1), Client::kDone);
  ASSERT_EQ(
      client.execute("INSERT INTO zar_file (acct) VALUES ('" + std::string(9000, 'x') + "');"),
      failed("database or disk is full"));

  for (const char* statement :
       {"INSERT INTO zar_free VALUES (2, 1);", kSlots, "BEGIN WORK MULTI;", "COMMIT WORK;"}) {
    EXPECT_EQ(client.execute(statement),
              failed("the transaction was rolled back after an earlier failure"))
        << statement;
  }
  EXPECT_THAT(client.fetch_rest(1), ElementsAre("1"));
  run({"INSERT INTO zar_free VALUES (3, 1);"});
  EXPECT_THAT(other.select(kSlots), ElementsAre("3"));
}

// A deferred key is the one refusal of a COMMIT after which SQLite keeps the transaction.
TEST_F(DatabaseTransactions, AFailedCommitLeavesNoTransaction) {
  site.sql("CREATE TABLE guest (vault REFERENCES zar_vault DEFERRABLE INITIALLY DEFERRED)");
  pragma("PRAGMA foreign_keys = ON");
  run({"BEGIN WORK;", "INSERT INTO zar_free VALUES (1, 1);", "INSERT INTO guest VALUES (9);"});
  EXPECT_EQ(client.execute("COMMIT WORK;"), failed("FOREIGN KEY constraint failed"));
  EXPECT_FALSE(is_locked());
  EXPECT_THAT(client.select(kSlots), IsEmpty());
}

TEST_F(DatabaseTransactions, CursorsOfOneShapeEachKeepTheRowsOfTheirOpening) {
  run({"INSERT INTO zar_free VALUES (1, 1), (2, 1), (3, 1);"});
  ASSERT_EQ(client.execute(kSlots, 1), Client::kDone);
  ASSERT_EQ(client.execute(kSlots, 2), Client::kDone);
  EXPECT_EQ(client.fetch(1), "1");
  ASSERT_EQ(other.execute("DELETE FROM zar_free WHERE slot = 2;"), Client::kDone);

  run({"BEGIN WORK;", "INSERT INTO zar_free VALUES (4, 1);"});
  ASSERT_EQ(client.execute(kSlots, 3), Client::kDone);
  run({"ROLLBACK WORK;", "DELETE FROM zar_free WHERE vault = 1;"});

  EXPECT_THAT(client.fetch_rest(1), ElementsAre("2", "3"));
  EXPECT_THAT(client.fetch_rest(2), ElementsAre("1", "2", "3"));
  EXPECT_THAT(client.fetch_rest(3), ElementsAre("1", "3", "4"));
  EXPECT_EQ(client.fetch(3), Client::kNoRow);
}

TEST_F(DatabaseTransactions, AFreedOrReplacedCursorIsGoneWithItsSnapshot) {
  run({"INSERT INTO zar_free VALUES (1, 1), (2, 1);"});
  for (const int32_t cursor : {1, 2, 3}) ASSERT_EQ(client.execute(kSlots, cursor), Client::kDone);
  EXPECT_THAT((Rows{client.free_cursor(1), client.free_cursor(1), client.execute("COMMIT;", 2)}),
              Each(Client::kDone));
  EXPECT_NE(client.execute("SELECT 'unclosed", 3), Client::kDone);

  for (const int32_t cursor : {1, 2, 3}) {
    EXPECT_EQ(client.fetch(cursor), failed("the cursor is not open")) << cursor;
  }
  EXPECT_EQ(sqlite3_txn_state(client.sqlite(), nullptr), SQLITE_TXN_NONE);
}

// The smallest integer has no absolute value, so the query fails at its third row.
TEST_F(DatabaseTransactions, AQueryThatBreaksOffIsNotTakenForItsEnd) {
  site.sql("INSERT INTO zar_move (to_vault) VALUES (1), (2), (-9223372036854775808), (4)");
  const char* query = "SELECT to_vault, status FROM zar_move WHERE abs(to_vault) > 0;";
  const Rows delivered = {"1| ", "2| ", failed("integer overflow")};
  EXPECT_EQ(client.select(query), delivered);

  ASSERT_EQ(client.execute(query, 1), Client::kDone);
  run({"DELETE FROM zar_move WHERE status = '';"});
  EXPECT_EQ(client.fetch_rest(1), delivered);
}

}  // namespace
}  // namespace zar::test
