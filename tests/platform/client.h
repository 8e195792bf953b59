#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qx/sqllink.h"

namespace zar::test {

using Rows = std::vector<std::string>;

// One connection through sqllink. Outcomes are texts, so that a failed test shows the cause.
class Client {
 public:
  static constexpr const char* kDone = "done";
  static constexpr const char* kNoRow = "(no row)";

  explicit Client(const std::string& name = "ZARDB");
  Client(const Client&) = delete;
  ~Client();

  // kDone, kNoRow, or the error number and the text of the last call's refusal.
  const std::string& outcome() const { return outcome_; }
  int32_t rows_touched() const { return area_->sqlerrd[SQL_ROWS_TOUCHED]; }

  std::string execute(std::string_view statement, int32_t cursor = kSpareCursor);

  // The next row, its columns as they were delivered and joined by '|'; or else the outcome.
  std::string fetch(int32_t cursor);
  std::string free_cursor(int32_t cursor);

  // All that is left of the cursor, and then the outcome unless it is the end of the rows.
  Rows fetch_rest(int32_t cursor);
  Rows select(std::string_view query);

  // The query's descriptor area, in the words of the schema.
  std::string types_of(std::string_view query);

  // The client's own connection, for what cannot be seen or caused from outside.
  sqlite3* sqlite() const { return sqlite_; }

 private:
  static constexpr int32_t kSpareCursor = 100;

  std::string call(sql_function function, const void* text, int32_t cursor);

  sqlca* area_ = nullptr;
  sqlite3* sqlite_ = nullptr;
  std::map<int32_t, sqlda*> descriptors_;
  std::string outcome_;
};

// The outcome of a refusal in the database's own words.
std::string failed(std::string_view text);

}  // namespace zar::test
