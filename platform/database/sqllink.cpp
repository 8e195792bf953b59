#include "qx/sqllink.h"

#include <cstring>
#include <list>

#include "database/connection.h"
#include "support/text.h"

namespace zar::sql {
namespace {

// Never destroyed: a caller may still disconnect while the process is ending.
std::list<Connection>& connections() {
  static auto* all = new std::list<Connection>;
  return *all;
}

Connection* connection_of(const sqlreq& request) {
  for (Connection& connection : connections()) {
    if (&connection.area() == *request.sqlca_pp) return &connection;
  }
  return nullptr;
}

int refuse(sqlca& area, int32_t number, std::string_view reason) {
  area = {.sqlcode = number, .sqlerrd = {number}};
  area.sqlerrml = static_cast<int16_t>(reason.copy(area.sqlerrmc, sizeof area.sqlerrmc));
  return SQL_REFUSED;
}

int no_row(sqlca& area) { return refuse(area, SQL_NO_ROW, "no row"); }

int cursor_number(const sqlreq& request) { return request.cursor_p ? *request.cursor_p : 0; }

std::string_view statement_text(const sqlreq& request) {
  uint16_t length = 0;
  std::memcpy(&length, request.text_p, sizeof length);
  return {static_cast<const char*>(request.text_p) + sizeof length, length};
}

int change(Connection& connection, const Translation& statement) {
  const int rows = connection.change(statement);
  connection.area().sqlerrd[SQL_ROWS_TOUCHED] = rows;
  return rows == 0 && statement.verb == Verb::kUpdateOrDelete ? no_row(connection.area())
                                                              : SQL_DONE;
}

int execute(Connection& connection, const sqlreq& request) {
  const int cursor = cursor_number(request);
  connection.free_cursor(cursor);
  const Translation statement = translate(statement_text(request));
  switch (statement.verb) {
    case Verb::kInsert:
    case Verb::kUpdateOrDelete: return change(connection, statement);
    case Verb::kSelect:
      *request.sqlda_pp = connection.open_cursor(cursor, statement).descriptor();
      break;
    case Verb::kBegin: connection.begin(); break;
    case Verb::kBeginLocked: connection.begin_locked(); break;
    case Verb::kCommit: connection.commit(); break;
    case Verb::kRollback: connection.rollback(); break;
  }
  return SQL_DONE;
}

int serve(Connection& connection, int function, const sqlreq& request) {
  connection.area() = {};
  switch (function) {
    case SQL_EXECUTE: return execute(connection, request);
    case SQL_FETCH:
      return connection.fetch(cursor_number(request)) ? SQL_DONE : no_row(connection.area());
    case SQL_CURSOR_COUNT: return Connection::kCursors;
    case SQL_FREE_CURSOR: connection.free_cursor(cursor_number(request)); return SQL_DONE;
    case SQL_DISCONNECT:
      connections().remove_if([&](const Connection& other) { return &other == &connection; });
      *request.sqlca_pp = nullptr;
      return SQL_DONE;
    default: throw Refusal(formatted("the client has no function %d", function));
  }
}

int dispatch(int function, const sqlreq& request) {
  static constinit sqlca unconnected{};
  Connection* connection = function == SQL_CONNECT ? nullptr : connection_of(request);
  if (connection) return serve(*connection, function, request);

  *request.sqlca_pp = &unconnected;
  if (function != SQL_CONNECT) throw Refusal("there is no connection");
  const std::string_view name = text_of(static_cast<const char*>(request.text_p));
  *request.sqlca_pp = &connections().emplace_back(name).area();
  return SQL_DONE;
}

}  // namespace
}  // namespace zar::sql

int sqllink(int function, sqlreq request) {
  using namespace zar::sql;
  try {
    return dispatch(function, request);
  } catch (const Refusal& refusal) {
    return refuse(**request.sqlca_pp, refusal.number(), refusal.what());
  } catch (const std::exception&) {
    return refuse(**request.sqlca_pp, SQL_FAILED_WITH_TEXT, "out of memory");
  }
}
