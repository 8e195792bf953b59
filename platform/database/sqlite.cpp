#include "database/sqlite.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zar::sql {

Refusal Refusal::from(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  const bool duplicate = code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE;
  return Refusal(sqlite3_errmsg(db), duplicate ? SQL_DUPLICATE_KEY : SQL_FAILED_WITH_TEXT);
}

StatementPtr prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw Refusal::from(db);
  }
  return StatementPtr(statement);
}

bool step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE)
    throw Refusal::from(sqlite3_db_handle(statement));
  return result == SQLITE_ROW;
}

void run_script(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw Refusal::from(db);
}

// The naps stay short: the lock is free only for a moment between the transactions of a long
// range command, and a writer that backed off further would never catch that moment.
int wait_for_lock(void*, int earlier_tries) {
  using namespace std::chrono;
  static constinit steady_clock::time_point deadline;
  if (earlier_tries == 0) deadline = steady_clock::now() + 1min;
  std::this_thread::sleep_for(100us * std::min(earlier_tries + 1, 10));
  return steady_clock::now() < deadline;
}

}  // namespace zar::sql
