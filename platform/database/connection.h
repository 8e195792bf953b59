#pragma once

#include <map>
#include <string_view>
#include <unordered_map>

#include "database/cursor.h"

namespace zar::sql {

// One connection to a catalogue: its transaction, its cursors and its prepared statements.
// Destroying it rolls back.
class Connection {
 public:
  static constexpr int kCursors = 100;

  explicit Connection(std::string_view name);

  sqlca& area() { return area_; }

  void begin();
  void begin_locked();
  void commit();
  void rollback();

  // Gives the number of rows touched.
  int change(const Translation& statement);

  // `number` must be free.
  Cursor& open_cursor(int number, const Translation& query);
  bool fetch(int number);
  void free_cursor(int number) { cursors_.erase(number); }

 private:
  // kBegun holds nothing yet; with kLocked, SQLite has a transaction unless it gave that up.
  enum class Transaction { kNone, kBegun, kLocked };

  Execution execution(const std::string& shape, std::span<const Parameter> parameters = {});
  bool in_sqlite_transaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }
  void refuse_if_rolled_back() const;
  void detach_cursors() noexcept;

  sqlca area_{};
  DatabasePtr db_;
  std::unordered_map<std::string, std::shared_ptr<Prepared>> statements_;
  std::map<int, Cursor> cursors_;
  Transaction transaction_ = Transaction::kNone;
};

}  // namespace zar::sql
