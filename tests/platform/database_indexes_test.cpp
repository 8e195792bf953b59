#include <gmock/gmock.h>

#include "support/text.h"
#include "tests/platform/client.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class DatabaseIndexes : public testing::Test {
 protected:
  // Sends the statement, and gives what the client prepared for it.
  sqlite3_stmt* send(const std::string& statement) {
    sqlite3_stmt* sent = nullptr;
    const auto note = [](unsigned, void* place, void* running, void*) {
      *static_cast<sqlite3_stmt**>(place) = static_cast<sqlite3_stmt*>(running);
      return 0;
    };
    sqlite3_trace_v2(client.sqlite(), SQLITE_TRACE_STMT, note, &sent);
    EXPECT_THAT(client.execute(statement, 1), testing::AnyOf(Client::kDone, Client::kNoRow));
    sqlite3_trace_v2(client.sqlite(), 0, nullptr, nullptr);
    return sent;
  }

  std::string plan_of(const std::string& statement) {
    const std::unique_ptr<char, void (*)(void*)> sql(sqlite3_expanded_sql(send(statement)),
                                                     sqlite3_free);
    const auto add_step = [](void* steps, int count, char** values, char**) {
      static_cast<std::string*>(steps)->append(values[count - 1]) += '\n';
      return 0;
    };
    std::string plan;
    const std::string explain = "EXPLAIN QUERY PLAN " + std::string(text_of(sql.get()));
    EXPECT_EQ(sqlite3_exec(client.sqlite(), explain.c_str(), add_step, &plan, nullptr), SQLITE_OK);
    return plan;
  }

  Site site;
  Client client;
};

TEST_F(DatabaseIndexes, EveryLookupSearchesByItsNarrowestKey) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT * FROM zar_volset WHERE fstvol = 'A1   '", "(fstvol=?)"},
      {"SELECT fstvol FROM zar_volset WHERE fstvol between 'A1' and 'A9'", "(fstvol>? AND fstvol<?)"},
      {"UPDATE zar_volset SET expdt = 9 WHERE fstvol = 'A1' and expdt < 9", "(fstvol=?)"},
      {"UPDATE zar_vol SET full = 'N' WHERE volser = 'A1'", "(volser=?)"},
      {"SELECT * FROM zar_vol WHERE volser between 'A1' and 'A9'", "(volser>? AND volser<?)"},
      {"SELECT * FROM zar_vol WHERE VOLSER  LIKE  'AB%' ORDER BY volser", "(volser>? AND volser<?)"},
      {"SELECT volser FROM zar_vol WHERE volseq = 002 and fstvol = 'A1'", "(fstvol=? AND volseq=?)"},
      {"SELECT * FROM zar_vol WHERE FSTVOL = 'A1' ORDER BY volser", "(fstvol=?)"},
      {"SELECT COUNT(FSTVOL) FROM zar_vol WHERE location <> ' ' AND fstvol = 'A1'", "(fstvol=?)"},
      {"SELECT volser FROM zar_vol WHERE fstvol = 'A1' and volser <> 'A1' ORDER BY volseq", "(fstvol=?)"},
      {"SELECT vl.*,vs.lbltype FROM zar_volset vs,zar_vol vl WHERE VOLSER = 'A1' AND vs.fstvol=vl.fstvol ORDER BY volser", "(volser=?)"},
      {"DELETE FROM zar_file WHERE fstvol = 'A1' and filseq = 1", "(fstvol=? AND filseq=?)"},
      {"SELECT * FROM zar_file WHERE (fstvol = 'A1') and (filseq between 1 and 3) ORDER BY filseq", "(fstvol=? AND filseq>? AND filseq<?)"},
      {"SELECT * FROM zar_file WHERE cuserid = 'OPER' and filename = 'PAY'", "(filename=? AND cuserid=?)"},
      {"SELECT * FROM zar_file WHERE FILENAME  LIKE  'PAY%.DAT' ORDER BY filename,cuserid,cdate desc", "(filename>? AND filename<?)"},
      {"SELECT min(filseq),max(filseq) FROM zar_file WHERE volser = 'A1' ", "(volser=?)"},
      {"SELECT max(filseq) FROM zar_file WHERE volser = 'A1' and volcnt > 1", "(volser=?)"},
      {"SELECT vs.* FROM zar_volset vs,zar_file fl WHERE vs.fstvol=fl.fstvol AND fl.filseq=1 AND fl.filename LIKE 'PAY%' ORDER BY vs.cdate desc", "(filename>? AND filename<?)"},
      {"SELECT sl.* FROM zar_slot sl,zar_file fl,zar_volset vs WHERE sl.schedule='WEEKLY' AND sl.status='N' AND sl.volset=sl.volser "
       "AND sl.volset=fl.fstvol AND vs.fstvol=fl.fstvol AND fl.filseq=1 AND fl.filename = 'PAY' ORDER BY fl.filename, fl.cprogram", "(filename=?)"},
      {"SELECT token FROM zar_vault WHERE ID = 'BANK'", "(id=?)"},
      {"SELECT maxslots FROM zar_vault WHERE token=2", "(rowid=?)"},
      {"DELETE FROM zar_slot WHERE id=7 AND vault=2", "(vault=? AND id=?)"},
      {"SELECT COUNT(id) FROM zar_slot WHERE vault=2", "(vault=?)"},
      {"SELECT COUNT(volser) FROM zar_slot WHERE volser='A1'", "(volser=?)"},
      {"SELECT * FROM zar_slot WHERE VOLSET='A1' ORDER BY id", "(volset=?)"},
      {"SELECT * FROM zar_slot WHERE volset='A1' AND vault=2 ORDER BY id asc", "(volset=? AND vault=?)"},
      {"UPDATE zar_slot SET status = 'P' WHERE volset=volser AND volset='A1'", "(vols"},
      {"SELECT MIN(DISTINCT slot) FROM zar_free WHERE vault=2", "(vault=?)"},
      {"UPDATE zar_move SET status = 'D' WHERE volset = 'A1'", "(volset=?)"},
      {"SELECT * FROM zar_move WHERE from_vault = 2 AND volset<>' ' AND from_vault<>to_vault", "(from_vault=?)"},
      {"SELECT sl.id FROM zar_move mo, zar_slot sl WHERE mo.to_vault=2 AND mo.volset=sl.volset", "(to_vault=?)"},
      {"SELECT * FROM zar_rotation WHERE schedule='WEEKLY' ORDER BY sequence asc", "(schedule=?)"},
      {"DELETE FROM zar_vcd WHERE FILENAME = 'PAY*' AND CPROGRAM = '*'", "(filename=? AND cprogram=?)"},
      {"SELECT COUNT(userid) FROM system.group WHERE USERID='OPER' AND GROUPID='QX_ZAR'", "(userid=? AND groupid=?)"}};
  // clang-format on
  for (const auto& [statement, key] : cases) {
    EXPECT_THAT(plan_of(statement), AllOf(HasSubstr(key), Not(HasSubstr("SCAN")))) << statement;
  }
}

TEST_F(DatabaseIndexes, AWholeTableInTheOrderOfItsKeyIsNotSorted) {
  for (const char* query :
       {"SELECT * FROM zar_vol ORDER BY volser", "SELECT * FROM zar_volset ORDER BY fstvol"}) {
    EXPECT_THAT(plan_of(query), Not(HasSubstr("TEMP B-TREE"))) << query;
  }
}

// The patterns share one prepared statement, though each needs a plan of its own.
TEST_F(DatabaseIndexes, ABoundPatternUsesTheIndexWhenItCan) {
  site.sql("INSERT INTO zar_vol (volser, volseq) VALUES ('AB1', 1), ('CD1', 2), ('CD2', 3)");
  const struct {
    std::string pattern;
    Rows rows;
    bool scans;
  } cases[] = {{"AB%", {"1"}, false}, {"%1", {"1", "2"}, true}, {"CD_", {"2", "3"}, false}};
  for (const auto& [pattern, rows, scans] : cases) {
    sqlite3_stmt* query = send("SELECT volseq FROM zar_vol WHERE volser LIKE '" + pattern + "';");
    EXPECT_THAT(client.fetch_rest(1), testing::UnorderedElementsAreArray(rows)) << pattern;
    EXPECT_EQ(sqlite3_stmt_status(query, SQLITE_STMTSTATUS_FULLSCAN_STEP, true) > 0, scans)
        << pattern;
    client.free_cursor(1);
  }
}

}  // namespace
}  // namespace zar::test
