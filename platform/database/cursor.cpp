#include "database/cursor.h"

#include <algorithm>
#include <utility>

namespace zar::sql {
namespace {

int bind_value(sqlite3_stmt* statement, int place, int64_t number) {
  return sqlite3_bind_int64(statement, place, number);
}

int bind_value(sqlite3_stmt* statement, int place, const std::string& text) {
  return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

}  // namespace

Execution::Execution(std::shared_ptr<Prepared> prepared, std::span<const Parameter> parameters)
    : prepared_(std::move(prepared)) {
  sqlite3_stmt* statement = prepared_->statement.get();
  int place = 0;
  for (const Parameter& parameter : parameters) {
    const auto bind = [&](const auto& value) { return bind_value(statement, ++place, value); };
    if (std::visit(bind, parameter) != SQLITE_OK) throw Refusal::from(sqlite3_db_handle(statement));
  }
}

Execution::~Execution() {
  if (prepared_) sqlite3_reset(prepared_->statement.get());
}

// The first step is what fixes the rows, so it cannot wait for the first fetch.
Cursor::Cursor(Execution query)
    : row_(query.layout().row_size()),
      columns_(query.layout().describe(row_.data())),
      descriptor_{static_cast<int16_t>(columns_.size()), columns_.data()} {
  if (query.step()) query_.emplace(std::move(query));
}

bool Cursor::fetch() {
  if (!detached_rows_.empty()) {
    std::ranges::copy(detached_rows_.front(), row_.begin());
    detached_rows_.pop_front();
    return true;
  }
  if (failure_) std::rethrow_exception(failure_);
  if (!query_) return false;
  query_->read_row(row_.data());
  advance();
  return true;
}

void Cursor::detach() noexcept {
  try {
    for (; query_; advance()) {
      std::vector<char> row(row_.size());
      query_->read_row(row.data());
      detached_rows_.push_back(std::move(row));
    }
  } catch (const std::exception&) {
    break_off();
  }
}

void Cursor::advance() {
  try {
    if (!query_->step()) query_.reset();
  } catch (const std::exception&) {
    break_off();
  }
}

void Cursor::break_off() {
  failure_ = std::current_exception();
  query_.reset();
}

}  // namespace zar::sql
