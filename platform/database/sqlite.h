#pragma once

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "qx/sqllink.h"

// SQLite's objects with owners, and its failures as an exception that sqllink turns into a result.
namespace zar::sql {

class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason, int32_t number = SQL_FAILED_WITH_TEXT)
      : std::runtime_error(reason), number_(number) {}

  // What the last call on `db` failed of.
  static Refusal from(sqlite3* db);

  int32_t number() const { return number_; }

 private:
  int32_t number_;
};

struct Release {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabasePtr = std::unique_ptr<sqlite3, Release>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, Release>;

StatementPtr prepare(sqlite3* db, const std::string& sql);

// True for a row, false at the end.
bool step(sqlite3_stmt* statement);

void run_script(sqlite3* db, const char* sql);

// SQLite's busy handler: sleeps a little, and gives up when this wait has lasted a minute.
int wait_for_lock(void*, int earlier_tries);

}  // namespace zar::sql
