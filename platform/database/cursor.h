#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <span>

#include "database/dialect.h"
#include "database/row_layout.h"

namespace zar::sql {

// A prepared statement, kept for the next statement of its shape.
struct Prepared {
  Prepared(sqlite3* db, const std::string& shape)
      : statement(prepare(db, shape)), layout(statement.get()) {}

  StatementPtr statement;
  RowLayout layout;
};

// One use of a prepared statement, which holds nothing of the file once this is gone.
class Execution {
 public:
  Execution(std::shared_ptr<Prepared> prepared, std::span<const Parameter> parameters);
  Execution(Execution&&) = default;
  ~Execution();

  const RowLayout& layout() const { return prepared_->layout; }
  bool step() const { return sql::step(prepared_->statement.get()); }
  void read_row(char* image) const { layout().read_row(prepared_->statement.get(), image); }

 private:
  std::shared_ptr<Prepared> prepared_;
};

// The rows of a query as they were when it was opened. It streams them until it is detached.
class Cursor {
 public:
  explicit Cursor(Execution query);
  Cursor(const Cursor&) = delete;

  sqlda* descriptor() { return &descriptor_; }

  // Puts the next row where the descriptor points; false when there is none.
  bool fetch();

  // Reads the remaining rows into memory and lets go of the file. Rows that cannot be read or
  // held are the cursor's failure, never that of the COMMIT or ROLLBACK that detached it.
  void detach() noexcept;

 private:
  void advance();
  void break_off();

  std::optional<Execution> query_;  // stands on a row that has not been read yet
  std::deque<std::vector<char>> detached_rows_;
  std::exception_ptr failure_;  // what ended the query early, for after its last good row
  std::vector<char> row_;
  std::vector<sqlvar> columns_;
  sqlda descriptor_;
};

}  // namespace zar::sql
