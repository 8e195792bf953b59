#include "database/connection.h"

#include "database/catalogue_file.h"

namespace zar::sql {
namespace {

// Far more shapes than any one command has; only a console's selections go on making new ones.
constexpr size_t kMostStatements = 256;

}  // namespace

Connection::Connection(std::string_view name) : db_(open_catalogue(name)) {}

void Connection::begin() {
  refuse_if_rolled_back();
  if (transaction_ == Transaction::kNone) transaction_ = Transaction::kBegun;
}

void Connection::begin_locked() {
  refuse_if_rolled_back();
  if (transaction_ == Transaction::kLocked) return;
  detach_cursors();
  execution("BEGIN IMMEDIATE").step();
  transaction_ = Transaction::kLocked;
}

void Connection::commit() {
  try {
    refuse_if_rolled_back();
    if (transaction_ == Transaction::kLocked) {
      detach_cursors();
      execution("COMMIT").step();
    }
    transaction_ = Transaction::kNone;
  } catch (const std::exception&) {
    rollback();
    throw;
  }
}

void Connection::rollback() {
  if (in_sqlite_transaction()) {
    detach_cursors();
    execution("ROLLBACK").step();
  }
  transaction_ = Transaction::kNone;
}

int Connection::change(const Translation& statement) {
  if (transaction_ != Transaction::kNone) begin_locked();
  detach_cursors();
  execution(statement.shape, statement.parameters).step();
  return sqlite3_changes(db_.get());
}

Cursor& Connection::open_cursor(int number, const Translation& query) {
  refuse_if_rolled_back();
  return cursors_.try_emplace(number, execution(query.shape, query.parameters)).first->second;
}

bool Connection::fetch(int number) {
  const auto cursor = cursors_.find(number);
  if (cursor == cursors_.end()) throw Refusal("the cursor is not open");
  return cursor->second.fetch();
}

// A statement that a cursor is still stepping keeps to that cursor; the cache gets a new one.
Execution Connection::execution(const std::string& shape, std::span<const Parameter> parameters) {
  if (statements_.size() >= kMostStatements) statements_.clear();
  std::shared_ptr<Prepared>& prepared = statements_[shape];
  if (prepared.use_count() != 1) prepared = std::make_shared<Prepared>(db_.get(), shape);
  return {prepared, parameters};
}

void Connection::refuse_if_rolled_back() const {
  if (transaction_ == Transaction::kLocked && !in_sqlite_transaction()) {
    throw Refusal("the transaction was rolled back after an earlier failure");
  }
}

void Connection::detach_cursors() noexcept {
  for (auto& [number, cursor] : cursors_) cursor.detach();
}

}  // namespace zar::sql
