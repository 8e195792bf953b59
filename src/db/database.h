#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "db/columns.h"
#include "db/host_variable.h"
#include "db/sql.h"
#include "runtime/status.h"
#include "zar/zardb.h"

// The database as the library itself uses it. It sends the statements that zardb and zargpa send
// and answers with their statuses and feedback.
namespace zar {

// Owns one database handle. Destroying it closes the handle.
class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  ~Connection();

  // A failed open leaves it closed, and a failed close leaves it open.
  [[nodiscard]] Status open(feedback& fb, std::string_view name, std::string_view program);
  [[nodiscard]] Status close(feedback& fb);

  bool is_open() const { return handle_ != nullptr; }
  void** handle_pp() { return &handle_; }

 private:
  void* handle_ = nullptr;
};

// Requests on a handle, each of which reports into one feedback area. It owns neither, and is
// cheap to copy.
class Database {
 public:
  Database(void** handle_pp, feedback& fb) : handle_pp_(handle_pp), fb_(&fb) {}
  Database(Connection& connection, feedback& fb) : Database(connection.handle_pp(), fb) {}

  void** handle_pp() const { return handle_pp_; }
  feedback& fb() const { return *fb_; }

  // The same handle with another feedback area, to keep the message that this one holds.
  Database reporting_to(feedback& other) const { return {handle_pp_, other}; }

  // Whether the last request was a read that found no (further) row: ZAR_ERROR.
  bool found_no_row() const { return fb_->fdbk == ZAR_DB_NO_ROW; }

  // Whether the last request was a change that ran and matched nothing: ZAR_WARNING.
  bool touched_no_row() const { return fb_->fdbk == ZAR_DB_NO_ROW_TOUCHED; }

  // For a change that need not match anything:  ZAR_TRY(db.even_if_none(db.remove(...))).
  [[nodiscard]] Status even_if_none(Status change) const {
    return touched_no_row() ? ZAR_SUCCESS : change;
  }

  // `rows`, when given, receives the number of rows that a successful change touched.
  [[nodiscard]] Status insert(std::string_view table, List<Value> values) const;
  [[nodiscard]] Status update(std::string_view table, List<Assignment> assignments,
                              std::string_view where, int* rows = nullptr) const;
  [[nodiscard]] Status remove(std::string_view table, std::string_view where,
                              int* rows = nullptr) const;

  // Reads the query's first row. No row is a failure; see found_no_row.
  [[nodiscard]] Status select_one(const Query& query, List<HostVariable> into) const;
  [[nodiscard]] Status count(std::string_view table, std::string_view where, int32_t& rows) const;

  // Reads each row in turn and calls `visit`, which may change the database and returns a Status.
  // Stops at the first failure of either. A query without rows is a success.
  template <class Visit>
  [[nodiscard]] Status for_each_row(const Query& query, List<HostVariable> into, Visit visit) const;

  // Runs `work`, which returns a Status, in a write transaction: commits when that is success,
  // and otherwise rolls back without disturbing the feedback area.
  template <class Work>
  [[nodiscard]] Status transact(Work work) const;

  // Whole catalogue records. db/keys.h makes the usual conditions.
  template <class Record>
  [[nodiscard]] Status add(const Record& record) const {
    return add(table_of(record), &record);
  }
  template <class Record>
  [[nodiscard]] Status get(Record& record, std::string_view where) const {
    return select_one({.from = table_of(record).name, .where = where}, fields_of(record));
  }
  template <class Record>
  [[nodiscard]] Status put(const Record& record, std::string_view where) const {
    return put(table_of(record), &record, where);
  }
  template <class Record, class Visit>
  [[nodiscard]] Status for_each(Record& record, std::string_view where, std::string_view order_by,
                                Visit visit) const {
    return for_each_row({.from = table_of(record).name, .where = where, .order_by = order_by},
                        fields_of(record), visit);
  }

  [[nodiscard]] Status add(const Table& table, const void* record) const;
  [[nodiscard]] Status put(const Table& table, const void* record, std::string_view where) const;

 private:
  void** handle_pp_;
  feedback* fb_;
};

// The rows of a query as they were when it was opened, whatever is changed, committed or rolled
// back since. Destroying it closes it, without disturbing the feedback area.
class Cursor {
 public:
  explicit Cursor(Database db) : db_(db) {}
  Cursor(const Cursor&) = delete;
  ~Cursor();

  // Closes the rows it had before.
  [[nodiscard]] Status open(const Query& query);

  // False also after an open that only displayed its statement.
  bool is_open() const { return cursor_ != nullptr; }

  // The end of the rows is a failure; see Database::found_no_row. One that is not open has none.
  [[nodiscard]] Status fetch(List<HostVariable> into);

  [[nodiscard]] Status close();

 private:
  Database db_;
  void* cursor_ = nullptr;
};

// Rolls back, without disturbing the feedback area, unless it was committed.
class Transaction {
 public:
  explicit Transaction(Database db) : db_(db) {}
  Transaction(const Transaction&) = delete;
  ~Transaction();

  [[nodiscard]] Status begin(zardb_transaction mode = ZARDB_MULTI);
  [[nodiscard]] Status commit();
  [[nodiscard]] Status rollback();

 private:
  Status end(zardb_request how);

  Database db_;
  bool open_ = false;
};

template <class Visit>
Status Database::for_each_row(const Query& query, List<HostVariable> into, Visit visit) const {
  Cursor cursor(*this);
  ZAR_TRY(cursor.open(query));
  while (ok(cursor.fetch(into))) ZAR_TRY(visit());
  return found_no_row() ? cursor.close() : fb_->rc;
}

template <class Work>
Status Database::transact(Work work) const {
  Transaction transaction(*this);
  ZAR_TRY(transaction.begin());
  ZAR_TRY(work());
  return transaction.commit();
}

}  // namespace zar
