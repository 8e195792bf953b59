#include "db/errors.h"

#include <algorithm>
#include <cstdio>

#include "zar/zardb.h"

namespace zar {
namespace {

enum class Text { kCatalogue, kWithNumber, kWithDatabaseName, kDatabasesOwn };
enum class Also { kNothing, kShown, kLogged };

// The answer to each number from `lowest` to `highest`. The first row that fits holds.
struct Mapping {
  int32_t lowest;
  int32_t highest;
  Status status;
  MessageCode code;
  Text text = Text::kCatalogue;
  Also also = Also::kNothing;
};

struct ErrorClass {
  int32_t lowest;
  int32_t highest;
  const char* name;
  Status status;
  MessageCode code;
  Also also = Also::kNothing;
};

// clang-format off
constexpr Mapping kClientResults[] = {
    { 1,  1, ZAR_WARNING, ZAR_DB_CLIENT_WARNING},
    {-1, -1, ZAR_FATAL,   ZAR_DB_CLIENT_1},
    {-3, -3, ZAR_FATAL,   ZAR_DB_CLIENT_3},
    {-4, -4, ZAR_SEVERE,  ZAR_DB_CLIENT_4, Text::kCatalogue, Also::kShown},
    {-5, -5, ZAR_FATAL,   ZAR_DB_CLIENT_5},
    {-8, -8, ZAR_SEVERE,  ZAR_DB_CLIENT_8, Text::kCatalogue, Also::kShown},
};

constexpr Mapping kDatabaseErrors[] = {
    {-400027, -400027, ZAR_ERROR,  ZAR_DB_DUPLICATE_KEY},
    {-400080, -400080, ZAR_ERROR,  ZAR_DB_ERROR_400080},
    { 100001,  100001, ZAR_ERROR,  ZAR_DB_ERROR_400080},
    { 100009,  100009, ZAR_ERROR,  ZAR_DB_ERROR_100009},
    {-400005, -400005, ZAR_FATAL,  ZAR_DB_ERROR_400005},
    {-400068, -400068, ZAR_FATAL,  ZAR_DB_ERROR_400068},
    {-400161, -400161, ZAR_FATAL,  ZAR_DB_ERROR_400161},
    {-400162, -400162, ZAR_FATAL,  ZAR_DB_ERROR_400162},
    {-400096, -400096, ZAR_FATAL,  ZAR_DB_FAILED_WITH_TEXT,  Text::kDatabasesOwn},
    {-500003, -500003, ZAR_ERROR,  ZAR_DB_ERROR_500003},
    {-500002, -500001, ZAR_SEVERE, ZAR_DB_CONNECTION_LOST,   Text::kWithDatabaseName, Also::kLogged},
    {-500020, -500020, ZAR_SEVERE, ZAR_DB_ABORTED_WITH_TEXT, Text::kDatabasesOwn,     Also::kShown},
    {-700002, -700001, ZAR_SEVERE, ZAR_DB_INTERNAL_FAULT,    Text::kCatalogue,        Also::kShown},
    {-200001, -200001, ZAR_SEVERE, ZAR_DB_UNAVAILABLE,       Text::kCatalogue,        Also::kShown},
};

// For the numbers without a row above. The numbers 1 to 6 stand for these classes themselves.
constexpr ErrorClass kErrorClasses[] = {
    { 100001,  199999, "WARNINGS",     ZAR_FATAL,  ZAR_DB_STATEMENT_FAILED},
    {-199999, -100001, "COMPERR",      ZAR_FATAL,  ZAR_DB_STATEMENT_FAILED},
    {-499999, -400001, "SQLCMD_UNSUC", ZAR_FATAL,  ZAR_DB_STATEMENT_FAILED},
    {-599999, -500001, "TXN_ABORT",    ZAR_ERROR,  ZAR_DB_TRANSACTION_ABORTED},
    {-699999, -600001, "OPER_ERR",     ZAR_FATAL,  ZAR_DB_STATEMENT_FAILED},
    {-700006, -700001, "INTERN_ERR",   ZAR_SEVERE, ZAR_DB_INTERNAL_ERROR, Also::kShown},
};
// clang-format on

template <class Row, size_t N>
const Row* row_for(const Row (&rows)[N], int32_t number) {
  for (const Row& row : rows) {
    if (row.lowest <= number && number <= row.highest) return &row;
  }
  return nullptr;
}

const ErrorClass* class_of(int32_t number) {
  if (number >= 1 && number <= std::ssize(kErrorClasses)) return &kErrorClasses[number - 1];
  return row_for(kErrorClasses, number);
}

void show_summary(const feedback& fb) { std::fprintf(stderr, "%-78.78s\n", fb.msg); }

const sqlca& area_of(const DbHandle& handle) { return *handle.open_db_p->sqlca_p; }

Status answer(const DbHandle& handle, Status status, MessageCode code, Text text, Also also) {
  feedback& fb = *handle.feedback_p;
  const sqlca& area = area_of(handle);
  switch (text) {
    case Text::kWithNumber: handle.fail(status, code, {area.sqlerrd[SQL_ERROR_NUMBER]}); break;
    case Text::kWithDatabaseName: handle.fail(status, code, {handle.open_db_p->dbname}); break;
    default: handle.fail(status, code);
  }
  if (text == Text::kDatabasesOwn) assign_padded(fb.msg, client_text(area));
  if (also == Also::kShown) show_summary(fb);
  if (also == Also::kLogged) log_error(trimmed(fb.msg));
  return status;
}

Status answer(const DbHandle& handle, const Mapping& row) {
  return answer(handle, row.status, row.code, row.text, row.also);
}

Status map_database_error(const DbHandle& handle, const std::string& words) {
  const sqlca& area = area_of(handle);
  const int32_t number = area.sqlerrd[SQL_ERROR_NUMBER];
  const ErrorClass* err_type = class_of(number);
  handle.trace("ZARDB_DBKEL_ERRS: err_type = %s.\n",
               err_type ? err_type->name : "sqlca_p->sqlerrd[0]");

  if (const Mapping* row = row_for(kDatabaseErrors, number)) return answer(handle, *row);
  if (!err_type)
    return answer(handle, ZAR_FATAL, area.sqlcode, Text::kDatabasesOwn, Also::kNothing);
  handle.trace("\nZARDB_DBKEL_ERRS: sqlca_p->sqlerrtxt:\n%s\n", words.c_str());
  return answer(handle, err_type->status, err_type->code, Text::kWithNumber, err_type->also);
}

Status zardb_dbkel_errs(const DbHandle& handle) {
  const sqlca& area = area_of(handle);
  const std::string words(client_text(area));
  handle.trace("\nZARDB_DBKEL_ERRS: sqlca_p->sqlerrd[0] = %d.\n", area.sqlerrd[SQL_ERROR_NUMBER]);
  handle.trace("ZARDB_DBKEL_ERRS: sqlca_p->sqlerrtxt =\n%s\n", words.c_str());
  const Status status = map_database_error(handle, words);
  handle.trace("ZARDB_DBKEL_ERRS: return(rtn_rc) = %u.\n", status);
  return status;
}

Status map_client_result(const DbHandle& handle, int result) {
  if (result == SQL_REFUSED) return zardb_dbkel_errs(handle);
  if (const Mapping* row = row_for(kClientResults, result)) return answer(handle, *row);
  return answer(handle, ZAR_FATAL, ZAR_DB_CLIENT_FAILED, Text::kWithNumber, Also::kNothing);
}

}  // namespace

Status zardb_check_sqirc(const DbHandle& handle, int result) {
  if (result == SQL_DONE) return ZAR_SUCCESS;
  handle.trace("\nZARDB_CHECK_SQIRC: sqlca_p = %zX.\n", bits(&area_of(handle)));
  handle.trace("ZARDB_CHECK_SQIRC: rc = %d.\n", result);
  if (result == SQL_REFUSED && area_of(handle).sqlcode == SQL_NO_ROW) {
    return handle.fail(ZAR_ERROR, ZAR_DB_NO_ROW);
  }
  const Status status = map_client_result(handle, result);
  handle.trace("ZARDB_CHECK_SQIRC: return(rtn_rc) = %u.\n", status);
  return status;
}

Status fail_aloud(feedback& fb, MessageCode code, MessageArguments arguments) {
  set_outcome(fb, ZAR_SEVERE, code, arguments);
  show_summary(fb);
  return ZAR_SEVERE;
}

Status fail_without_feedback() {
  std::fputs("Database API called without FEEDBACK area address.\n", stderr);
  return ZARDB_NO_FEEDBACK;
}

std::string_view client_text(const sqlca& area) {
  return terminated(area.sqlerrmc).substr(0, std::max<int>(area.sqlerrml, 0));
}

}  // namespace zar
