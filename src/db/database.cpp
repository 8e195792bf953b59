#include "db/database.h"

#include <utility>

#include "db/requests.h"

namespace zar {
namespace {

constexpr int kSpareTexts = 4;

// A destructor cannot return a failure, so the operator is told.
template <class Undo>
void undo_aside(Undo undo) {
  feedback own{};
  if (!ok(undo(own))) log_error(trimmed(own.msg));
}

template <class Complete>
Status change(const Database& db, zardb_request request, std::string_view table, int* rows,
              Complete complete) {
  return requests::serve(db.handle_pp(), db.fb(), request, [&](DbHandle& handle) {
    Statement statement(request, table);
    complete(statement);
    return requests::change(handle, std::move(statement), rows);
  });
}

void assign(Statement& statement, std::string_view column, const Value& value) {
  statement.add_clause(_ZAMDB_COLUMN, column);
  statement.add_value(value.sql());
}

}  // namespace

Connection::~Connection() {
  undo_aside([&](feedback& own) { return close(own); });
}

Status Connection::open(feedback& fb, std::string_view name, std::string_view program) {
  ZAR_TRY(close(fb));
  const Status status = requests::open(&handle_, fb, name, program);
  if (!ok(status)) undo_aside([&](feedback& own) { return close(own); });
  return status;
}

Status Connection::close(feedback& fb) {
  if (!handle_) return ZAR_SUCCESS;
  const dbnode* db = DbHandle::at(&handle_)->open_db_p;
  return requests::close(&handle_, fb, db ? std::string_view(db->dbname) : "");
}

Status Database::insert(std::string_view table, List<Value> values) const {
  return change(*this, _ZAMDB_INSERT_INTO, table, nullptr, [&](Statement& statement) {
    for (const Value& value : values) statement.add_value(value.sql());
  });
}

Status Database::update(std::string_view table, List<Assignment> assignments,
                        std::string_view where, int* rows) const {
  return change(*this, _ZAMDB_UPDATE, table, rows, [&](Statement& statement) {
    for (const auto& [column, value] : assignments) assign(statement, column, value);
    statement.add_clause(_ZAMDB_WHERE, where);
  });
}

Status Database::remove(std::string_view table, std::string_view where, int* rows) const {
  return change(*this, _ZAMDB_DELETE_FROM, table, rows,
                [&](Statement& statement) { statement.add_clause(_ZAMDB_WHERE, where); });
}

Status Database::select_one(const Query& query, List<HostVariable> into) const {
  Cursor cursor(*this);
  ZAR_TRY(cursor.open(query));
  if (cursor.is_open()) ZAR_TRY(cursor.fetch(into));
  return cursor.close();
}

Status Database::count(std::string_view table, std::string_view where, int32_t& rows) const {
  return select_one({.select = "COUNT(*)", .from = table, .where = where}, {rows});
}

Status Database::add(const Table& table, const void* record) const {
  return change(*this, _ZAMDB_INSERT_INTO, table.name, nullptr, [&](Statement& statement) {
    for (const Column& column : table.columns) statement.add_value(value_of(column, record).sql());
    for (int i = 0; i < table.spare_integers; ++i) statement.add_value("0");
    const Value user = value_of(table["auuserid"], record);
    for (int i = 0; i < kSpareTexts; ++i) statement.add_value(user.sql());
  });
}

Status Database::put(const Table& table, const void* record, std::string_view where) const {
  return change(*this, _ZAMDB_UPDATE, table.name, nullptr, [&](Statement& statement) {
    for (const Column& column : table.columns)
      assign(statement, column.name, value_of(column, record));
    statement.add_clause(_ZAMDB_WHERE, where);
  });
}

Cursor::~Cursor() {
  if (!cursor_ || !*db_.handle_pp()) return;
  undo_aside([&](feedback& own) { return requests::close_cursor(db_.handle_pp(), own, &cursor_); });
}

Status Cursor::open(const Query& query) {
  ZAR_TRY(close());
  return requests::open_cursor(db_.handle_pp(), db_.fb(), &cursor_, query);
}

Status Cursor::fetch(List<HostVariable> into) {
  if (!cursor_) return set_outcome(db_.fb(), ZAR_ERROR, ZAR_DB_NO_ROW);
  return requests::fetch(db_.handle_pp(), db_.fb(), &cursor_, into);
}

Status Cursor::close() {
  return cursor_ ? requests::close_cursor(db_.handle_pp(), db_.fb(), &cursor_) : ZAR_SUCCESS;
}

Transaction::~Transaction() {
  if (!open_ || !*db_.handle_pp()) return;
  undo_aside(
      [&](feedback& own) { return requests::transaction(db_.handle_pp(), own, _ZAMDB_ROLLBACK); });
}

Status Transaction::begin(zardb_transaction mode) {
  ZAR_TRY(requests::transaction(db_.handle_pp(), db_.fb(), _ZAMDB_BEGIN, mode));
  open_ = true;
  return ZAR_SUCCESS;
}

Status Transaction::commit() { return end(_ZAMDB_COMMIT); }

Status Transaction::rollback() { return end(_ZAMDB_ROLLBACK); }

Status Transaction::end(zardb_request how) {
  ZAR_TRY(requests::transaction(db_.handle_pp(), db_.fb(), how));
  open_ = false;
  return ZAR_SUCCESS;
}

}  // namespace zar
