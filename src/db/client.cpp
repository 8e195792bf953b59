#include "db/client.h"

#include <algorithm>
#include <limits>
#include <map>

#include "db/errors.h"
#include "db/fetch_trace.h"
#include "runtime/numbers.h"
#include "zar/zardb.h"

struct api_statics {
  std::map<std::string, zar::dbnode> databases;
};

api_statics* api_statics_p = nullptr;

namespace zar {
namespace {

constexpr size_t kLongestName = 31;

void trace_client_call(const Trace& trace, int function, int result, const sqlca* area) {
  constexpr int kLongestText = sizeof area->sqlerrmc - 1;
  std::string text(area ? client_text(*area).substr(0, kLongestText) : "");
  if (text.empty() || text.front() == '\n') {
    text = "(no msg)";
  } else if (area->sqlerrml > kLongestText) {
    trace("ZARDB_SQLLINK: sqlerrm=%d(out of range)\n", area->sqlerrml);
  }
  trace("ZARDB_SQLLINK: func=%d rc=%d text=%s\n", function, result, text.c_str());
}

int SqlLink(const Trace& trace, dbnode& db, sql_function function, const void* text,
            tsqlreq* request = nullptr) {
  sqlda* unused = nullptr;
  const int result = sqllink(function, {.text_p = text,
                                        .sqlca_pp = &db.sqlca_p,
                                        .sqlda_pp = request ? &request->sqlda_p : &unused,
                                        .cursor_p = request ? &request->cursor : nullptr});
  if (trace.traces_calls()) trace_client_call(trace, function, result, db.sqlca_p);
  return result;
}

Status call_client(DbHandle& handle, sql_function function, tsqlreq& request,
                   const void* text = nullptr) {
  return zardb_check_sqirc(handle,
                           SqlLink(handle.trace, *handle.open_db_p, function, text, &request));
}

dbnode& zardb_find_db(const Trace& trace, const std::string& name) {
  const bool first = !api_statics_p;
  if (first) api_statics_p = new api_statics;
  dbnode& db = api_statics_p->databases[name];
  db.dbname = name;
  if (first) {
    trace("\nZARDB_OPEN: 1st time through, create api_statics structure.\n");
    trace("ZARDB_OPEN: api_statics_p = %zX\n", bits(api_statics_p));
    trace("ZARDB_OPEN: api_statics_p->rootdb_p = %zX\n", bits(&db));
  }
  trace("ZARDB_OPEN: current_db_p = %zX\n", bits(&db));
  return db;
}

void zardb_delete_db(const dbnode& db) {
  auto& databases = api_statics_p->databases;
  databases.erase(databases.find(db.dbname));
  if (databases.empty()) delete std::exchange(api_statics_p, nullptr);
}

Status connect(DbHandle& handle, dbnode& db) {
  if (SqlLink(handle.trace, db, SQL_CONNECT, db.dbname.c_str()) != SQL_DONE) {
    const sqlca area = db.sqlca_p ? *db.sqlca_p : sqlca{};
    zardb_delete_db(db);
    return handle.fail(ZAR_FATAL, ZAR_DB_CONNECT_REFUSED,
                       {area.sqlerrd[SQL_ERROR_NUMBER], client_text(area)});
  }
  db.max_cursors = std::min(SqlLink(handle.trace, db, SQL_CURSOR_COUNT, nullptr), kMostCursors);
  return ZAR_SUCCESS;
}

Status disconnect(DbHandle& handle, dbnode& db) {
  if (SqlLink(handle.trace, db, SQL_DISCONNECT, "ABRT") != SQL_DONE) {
    return handle.fail(ZAR_FATAL, ZAR_DB_DISCONNECT_REFUSED,
                       {db.sqlca_p->sqlerrd[SQL_ERROR_NUMBER]});
  }
  zardb_delete_db(db);
  return ZAR_SUCCESS;
}

// The connection lives on, so the cursors must not keep their numbers.
Status leave(DbHandle& handle, dbnode& db) {
  for (; !handle.cursors.empty(); handle.cursors.pop_front()) {
    ZAR_TRY(zardb_free_cursor(handle, handle.cursors.front(), Free::kAtClient));
  }
  --db.nbr_users;
  return ZAR_SUCCESS;
}

// 0 when every number is in use.
int32_t zardb_find_cursor(dbnode& db) {
  for (int32_t number = 1; number <= db.max_cursors; ++number) {
    if (db.cursor_in_use[number]) continue;
    db.cursor_in_use.set(number);
    return number;
  }
  return 0;
}

std::string statement_buffer(std::string_view text) {
  std::string buffer(sizeof(uint16_t), '\0');
  store(buffer.data(), static_cast<uint16_t>(text.size()));
  return buffer += text;
}

}  // namespace

Status zardb_open(DbHandle& handle, std::string_view name) {
  dbnode& db = zardb_find_db(handle.trace, std::string(name.substr(0, kLongestName)));
  if (db.nbr_users == 0) ZAR_TRY(connect(handle, db));
  ++db.nbr_users;
  handle.open_db_p = &db;
  return ZAR_SUCCESS;
}

Status zardb_close(DbHandle& handle, std::string_view name) {
  if (!handle.open_db_p) {
    handle.trace(
        "\nZARDB_CLOSE: No database node pointer in handle; assume bad database open and bypass "
        "database close.\n");
    return ZAR_SUCCESS;
  }
  dbnode& db = *handle.open_db_p;
  if (name.substr(0, kLongestName) != db.dbname) {
    return handle.fail(ZAR_FATAL, ZAR_DB_WRONG_NAME, {name, db.dbname});
  }
  handle.trace("\nZARDB_CLOSE: *dbname_p = %s\n", db.dbname.c_str());
  handle.trace("ZARDB_CLOSE: handle_p->open_db_p->nbr_users = %d\n", db.nbr_users);
  return db.nbr_users == 1 ? disconnect(handle, db) : leave(handle, db);
}

Status zardb_call_sendsql(DbHandle& handle, tsqlreq& request, std::string_view text) {
  if (text.size() > std::numeric_limits<uint16_t>::max()) {
    return fail_aloud(*handle.feedback_p, ZAR_DB_STATEMENT_TOO_LONG, {text.size()});
  }
  const std::string buffer = statement_buffer(text);
  request.cursor = zardb_find_cursor(*handle.open_db_p);
  if (request.cursor == 0) return handle.fail(ZAR_FATAL, ZAR_DB_NO_FREE_CURSOR);
  return call_client(handle, SQL_EXECUTE, request, buffer.c_str());
}

Status zardb_free_cursor(DbHandle& handle, tsqlreq& request, Free where) {
  handle.trace(
      "\nZARDB_FREE_CURSOR: cur_tsqlreq_p = %zX\n"
      "ZARDB_FREE_CURSOR: cursor = %d\n"
      "ZARDB_FREE_CURSOR: current_sqlreq_p = %zX\n"
      "ZARDB_FREE_CURSOR: SqlLink(FREECURSOR,api_statics_p->req);\n",
      bits(&request), request.cursor, bits(&request));
  if (request.cursor == 0) return ZAR_SUCCESS;
  handle.open_db_p->cursor_in_use.reset(request.cursor);
  const Status status =
      where == Free::kAtClient ? call_client(handle, SQL_FREE_CURSOR, request) : ZAR_SUCCESS;
  request = {};
  return status;
}

Status zardb_fetch(DbHandle& handle, tsqlreq& request, List<HostVariable> variables) {
  if (!request.sqlda_p) return handle.fail(ZAR_FATAL, ZAR_DB_NO_CURSOR);
  ZAR_TRY(call_client(handle, SQL_FETCH, request));
  const size_t count = std::min<size_t>(request.sqlda_p->sqld, variables.size());
  for (size_t i = 0; i < count; ++i) {
    const sqlvar& column = request.sqlda_p->sqlvarn[i];
    if (handle.trace.traces_calls()) trace_fetch(handle.trace, column, variables[i]);
    if (!variables[i].store(column)) {
      return handle.fail(ZAR_FATAL, ZAR_DB_UNSUPPORTED_TYPE, {name_of(column), column.sqltype});
    }
  }
  return ZAR_SUCCESS;
}

}  // namespace zar
