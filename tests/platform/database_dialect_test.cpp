#include <gmock/gmock.h>

#include "support/text.h"
#include "tests/platform/client.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DatabaseDialect : public testing::Test {
 protected:
  size_t prepared_statements() const {
    size_t count = 0;
    for (sqlite3_stmt* s = nullptr; (s = sqlite3_next_stmt(client.sqlite(), s));) ++count;
    return count;
  }

  Site site;
  Client client;
};

TEST_F(DatabaseDialect, ALiteralIsStoredAsItStandsLessItsTrailingBlanks) {
  const std::pair<std::string, std::string> cases[] = {
      {"'qx_zar.zar_vol system.group'", "qx_zar.zar_vol system.group"},
      {"', where; -- ? \"5\"'", ", where; -- ? \"5\""},
      {"'''O''NEIL'''", "'O'NEIL'"},
      {"'  led, trailed  '", "  led, trailed"},
      {"'A\0B\xFF'"s, "A\0B\xFF"s},
      {"'   '", ""}};
  for (const auto& [literal, stored] : cases) {
    ASSERT_EQ(client.execute("UPDATE qx_zar.zar_status SET where = " + literal + ";"),
              Client::kDone);
    EXPECT_THAT(client.select("SELECT where FROM qx_zar.zar_status WHERE where = " + literal + ";"),
                ElementsAre(stored));
  }
}

TEST_F(DatabaseDialect, QueriesMeanWhatTheirCallersExpect) {
  site.sql(
      "INSERT INTO zar_vol (volser, volseq, file17, location, full, blkcnt) VALUES"
      "  ('A1', 1, 'PAY1.DAT', '', 'N', -2147483648), ('A2', 2, 'pay2.dat', 'BANK', 'Y', -5),"
      "  ('000007', 3, 'PAY3.DATA', '', 'N', 5);"
      "INSERT INTO system_group (userid) VALUES ('OPER')");
  const std::pair<const char*, Rows> cases[] = {
      {"volseq FROM qx_zar.zar_vol WHERE volser = 'A1              '", {"1"}},
      {"volseq FROM qx_zar.zar_vol WHERE volser between '000007  ' and 'A1' ORDER BY 1",
       {"1", "3"}},
      {"volseq FROM qx_zar.zar_vol WHERE volser = '7'", {}},
      {"location FROM qx_zar.zar_vol WHERE location <> ' '", {"BANK    "}},
      {"volseq FROM qx_zar.zar_vol WHERE file17  LIKE  'PAY%.DAT  '", {"1"}},
      {"blkcnt FROM qx_zar.zar_vol WHERE blkcnt<-5", {"-2147483648"}},
      {"volseq FROM qx_zar.zar_vol WHERE volseq = 002 OR blkcnt > 4.5 ORDER BY 1 desc", {"3", "2"}},
      {"volseq FROM qx_zar.zar_vol WHERE volseq = 3--1", {}},
      {"full, COUNT(*) FROM qx_zar.zar_vol GROUP BY 1 HAVING COUNT(*) > 1", {"N|2"}},
      {"vl.full FROM QX_ZAR.ZAR_VOL vl WHERE full = 'Y' ORDER BY full", {"Y"}},
      {"token FROM qx_zar.zar_vault va WHERE desc <> ' ' ORDER BY va.desc desc", {"1"}},
      {"status, where, when_date FROM qx_zar.zar_status", {"F||0"}},
      {"COUNT(userid) FROM system.group WHERE USERID='OPER' AND GROUPID='QX_ZAR'", {"1"}},
      {"COUNT(userid) FROM system.specauth WHERE DBA='Y'", {"1"}},
      {"MIN(id), MAX(volser), MAX(schedule) FROM qx_zar.zar_slot", {"0|      |"}}};
  for (const auto& [query, rows] : cases) {
    EXPECT_EQ(client.select("SELECT "s + query + ";"), rows) << query;
  }
}

TEST_F(DatabaseDialect, TheDescriptorFollowsTheDeclaredTypes) {
  const std::pair<const char*, const char*> cases[] = {
      {"volser, volseq, density, aunode FROM zar_vol",
       "CHAR(16)|SMALLINT(2)|INTEGER(4)|VARCHAR(64)"},
      {"count(filseq),min(filseq),max(filseq) FROM zar_file", "INTEGER(4)|SMALLINT(2)|SMALLINT(2)"},
      {"MIN(DISTINCT slot) FROM zar_free WHERE vault=2", "INTEGER(4)"},
      {"COUNT(DISTINCT SCHEDULE) FROM zar_rotation", "INTEGER(4)"},
      {"DISTINCT SCHEDULE FROM zar_rotation", "VARCHAR(80)"},
      {"MAX(sl.id), MAX(va.id) FROM zar_slot sl, zar_vault va", "INTEGER(4)|CHAR(20)"},
      {"fr.*,vs.lbltype FROM zar_volset vs,zar_free fr", "INTEGER(4)|INTEGER(4)|SMALLINT(2)"}};
  for (const auto& [query, types] : cases) {
    EXPECT_EQ(client.types_of("SELECT "s + query + ";"), types) << query;
  }
}

TEST_F(DatabaseDialect, AFetchKeepsToTheDeclaredWidthWhateverTheFileHolds) {
  site.sql(
      "INSERT INTO zar_slot (id, volser, cuserid, sequence, cdate) VALUES"
      "  (1, 'TOOLONG!', printf('%.100c', 'u'), 70000, -5000000000), (2, x'', x'41', 'text', 1.5)");
  EXPECT_THAT(client.select("SELECT volser, cuserid, sequence, cdate FROM zar_slot ORDER BY id;"),
              ElementsAre("TOOLON|" + std::string(32, 'u') + "|32767|-2147483648", "      |A|0|1"));
}

TEST_F(DatabaseDialect, WhatIsNotOneSoundStatementIsRefusedAndChangesNothing) {
  const std::pair<std::string, const char*> cases[] = {
      {"DELETE FROM zar_vault WHERE id = ''; DELETE FROM zar_vault;", "text follows"},
      {"DELETE FROM zar_vault WHERE id <> 'open;", "not closed"},
      {"DELETE FROM zar_vault\0 WHERE token = 2;"s, "0x00"},
      {"DELETE FROM zar_vault WHERE token <> ?;", "0x3F"},
      {"DELETE FROM zar_vault /* WHERE token = 2;", "syntax error"},
      {"DELETE FROM zar_vault WHERE ;", "incomplete"},
      {"DELETE FROM zar_vault WHERE where <> ' ';", "no such column: where"},
      {"INSERT INTO qx_zar.zar_free);", "syntax error"},
      {"DROP TABLE zar_vault;", "not a statement"},
      {"", "not a statement"},
      {"SELECT lower(id) FROM zar_vault;", "no type is known"}};
  for (const auto& [statement, reason] : cases) {
    EXPECT_THAT(client.execute(statement), AllOf(StartsWith(failed("")), HasSubstr(reason)))
        << statement;
  }
  EXPECT_THAT(site.sql("SELECT id FROM zar_vault"), ElementsAre("ZARDB"));
}

TEST_F(DatabaseDialect, AChangeTellsItsRowsOrWhyThereWereNone) {
  site.sql(
      "INSERT INTO zar_free VALUES (1, 1), (2, 1); INSERT INTO zar_vault (id) VALUES ('BANK')");
  EXPECT_EQ(client.execute("UPDATE zar_free SET vault = 2;"), Client::kDone);
  EXPECT_EQ(client.rows_touched(), 2);

  const std::string duplicate = std::to_string(SQL_DUPLICATE_KEY);
  const std::pair<const char*, std::string> cases[] = {
      {"UPDATE zar_free SET vault = 3 WHERE slot = 9;", Client::kNoRow},
      {"DELETE FROM zar_free WHERE slot = 9;", Client::kNoRow},
      {"INSERT INTO zar_free VALUES (1, 2);", duplicate},
      {"UPDATE zar_free SET slot = 7;", duplicate},
      {"UPDATE zar_vault SET id = 'ZARDB   ' WHERE token = 2;", duplicate},
      {"UPDATE zar_vault SET token = 1 WHERE token = 2;", duplicate}};
  for (const auto& [statement, outcome] : cases) {
    EXPECT_THAT(client.execute(statement), StartsWith(outcome)) << statement;
    EXPECT_EQ(client.rows_touched(), 0) << statement;
  }
  EXPECT_THAT(site.sql("SELECT * FROM zar_free"), ElementsAre("1|2", "2|2"));
}

TEST_F(DatabaseDialect, StatementsAreKeptByShapeAndNotWithoutEnd) {
  for (int i = 0; i < 50; ++i) {
    client.select(formatted("SELECT id FROM zar_slot WHERE id = %d AND volser = 'A%d';", i, i));
  }
  EXPECT_EQ(prepared_statements(), 1u);

  ASSERT_EQ(client.execute("SELECT status FROM zar_status;", 1), Client::kDone);
  for (int i = 0; i < 1000; ++i) client.select(formatted("SELECT id FROM zar_slot alias%d;", i));
  EXPECT_LT(prepared_statements(), 500u);
  EXPECT_THAT(client.fetch_rest(1), ElementsAre("F"));
}

}  // namespace
}  // namespace zar::test
