#include "zar/zardb.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "db/client.h"
#include "db/errors.h"
#include "db/packed_decimal.h"
#include "db/requests.h"
#include "runtime/arguments.h"

namespace zar {
namespace {

Status open_cursor(DbHandle& handle, Arguments& items) {
  void** cursor_pp = items.next<void**>();
  if (!cursor_pp) return handle.fail(ZAR_FATAL, ZAR_DB_NO_CURSOR);
  if (items.next<int>() != _ZAMDB_SELECT)
    return handle.fail(ZAR_FATAL, ZAR_DB_QUERY_WITHOUT_SELECT);
  Statement query(_ZAMDB_SELECT, items.next_text());
  for (int code = 0; (code = items.next<int>()) != _ZAMDB_END;) {
    if (code < _ZAMDB_SELECT || code > _ZAMDB_ORDER_BY) {
      return handle.fail(ZAR_FATAL, ZAR_DB_UNKNOWN_QUERY_ITEM, {code});
    }
    query.add_clause(code, items.next_text());
  }
  return requests::open_cursor(handle, cursor_pp, std::move(query));
}

Status fetch(DbHandle& handle, Arguments& items) {
  if (!handle.trace.runs_statements()) return ZAR_SUCCESS;
  tsqlreq* cursor = requests::cursor_to_fetch(handle, items.next<void**>());
  if (!cursor) return handle.feedback_p->rc;
  if (items.next<int>() != _ZAMDB_HOST_VAR) {
    return handle.fail(ZAR_FATAL, ZAR_DB_FETCH_WITHOUT_VARIABLE);
  }
  std::vector<HostVariable> variables{HostVariable::Untyped{items.next<void*>()}};
  if (!variables.front().address()) return fail_aloud(*handle.feedback_p, ZAR_DB_NULL_VARIABLE);
  while (items.next<int>() != _ZAMDB_END) {
    variables.emplace_back(HostVariable::Untyped{items.next<void*>()});
  }
  return zardb_fetch(handle, *cursor, variables);
}

std::string_view next_counted_text(int code, Arguments& items) {
  const size_t length = std::max(items.next<int>(), 0);
  const char* text = items.next<const char*>();
  if (!text) return {};
  return {text, code == _ZAMDB_CHAR ? strnlen(text, length) : length};
}

// Nothing for a code that is not a value's, or a decimal that is not valid.
std::optional<std::string> next_value(int code, Arguments& items) {
  switch (code) {
    case _ZAMDB_CHAR: return sql_literal(next_counted_text(code, items));
    case _ZAMDB_TEXT: return std::string(next_counted_text(code, items));
    case _ZAMDB_INT: return std::to_string(*items.next<const int32_t*>());
    case _ZAMDB_SHORT: return std::to_string(*items.next<const int16_t*>());
    case _ZAMDB_DECIMAL: return zardb_ptoa(*items.next<const decdesc*>());
    case _ZAMDB_VARCHAR: {
      const varchar& text = *items.next<const varchar*>();
      return sql_literal({text.data_p, text.len});
    }
    default: return std::nullopt;
  }
}

// What every change begins with: its table, perhaps a row counter, and the next item's code.
struct ChangeHead {
  explicit ChangeHead(Arguments& items) : table(items.next_text()), code(items.next<int>()) {
    if (code != _ZAMDB_ROWS) return;
    rows = items.next<int*>();
    code = items.next<int>();
  }

  std::string_view table;
  int code;
  int* rows = nullptr;
};

Status insert_or_update(DbHandle& handle, int request, Arguments& items) {
  const ChangeHead head(items);
  Statement statement(request, head.table);
  std::string previous(head.table);
  for (int code = head.code; code != _ZAMDB_END; code = items.next<int>()) {
    if (code == _ZAMDB_COLUMN || code == _ZAMDB_WHERE) {
      statement.add_clause(code, previous = items.next_text());
    } else if (auto value = next_value(code, items)) {
      statement.add_value(previous = std::move(*value));
    } else if (code == _ZAMDB_DECIMAL) {
      return handle.fail(ZAR_ERROR, ZAR_DB_INVALID_DECIMAL, {previous});
    } else {
      return handle.fail(ZAR_FATAL, ZAR_DB_UNKNOWN_CHANGE_ITEM, {code});
    }
  }
  return requests::change(handle, std::move(statement), head.rows);
}

Status delete_from(DbHandle& handle, Arguments& items) {
  const ChangeHead head(items);
  Statement statement(_ZAMDB_DELETE_FROM, head.table);
  statement.add_clause(head.code, items.next_text());
  return requests::change(handle, std::move(statement), head.rows);
}

Status display_sql(DbHandle& handle, Arguments& items) {
  const std::string mode(items.next_text());
  handle.trace("\nZARDB: request = _ZAMDB_DISPSQL = %s\n", mode.c_str());
  handle.trace.set_mode(mode[0]);
  return ZAR_SUCCESS;
}

Status serve_item_list(DbHandle& handle, int request, Arguments& items) {
  switch (request) {
    case _ZAMDB_OPEN_CURSOR: return open_cursor(handle, items);
    case _ZAMDB_FETCH: return fetch(handle, items);
    case _ZAMDB_INSERT_INTO:
    case _ZAMDB_UPDATE: return insert_or_update(handle, request, items);
    case _ZAMDB_DELETE_FROM: return delete_from(handle, items);
    case _ZAMDB_DISPSQL: return display_sql(handle, items);
    default: return handle.fail(ZAR_FATAL, ZAR_DB_UNKNOWN_REQUEST, {request});
  }
}

Status dispatch(void** handle_pp, feedback& fb, int request, Arguments items) {
  switch (request) {
    case _ZAMDB_OPEN: {
      const std::string_view name = items.next_text();
      return requests::open(handle_pp, fb, name, items.next_text());
    }
    case _ZAMDB_CLOSE: return requests::close(handle_pp, fb, items.next_text());
    case _ZAMDB_BEGIN: return requests::transaction(handle_pp, fb, request, items.next<int>());
    case _ZAMDB_COMMIT:
    case _ZAMDB_ROLLBACK: return requests::transaction(handle_pp, fb, request);
    case _ZAMDB_CLOSE_CURSOR: return requests::close_cursor(handle_pp, fb, items.next<void**>());
    default:
      return requests::serve(handle_pp, fb, request, [&](DbHandle& handle) {
        return serve_item_list(handle, request, items);
      });
  }
}

}  // namespace
}  // namespace zar

uint32_t zardb(void** handle_pp, feedback* fb, int request, ...) {
  if (!fb) return zar::fail_without_feedback();
  va_list items;
  va_start(items, request);
  const zar::Status status = zar::dispatch(handle_pp, *fb, request, zar::Arguments(items));
  va_end(items);
  return status;
}
