#include "db/requests.h"

#include <algorithm>
#include <utility>

#include "db/client.h"
#include "db/errors.h"

namespace zar::requests {
namespace {

constexpr std::string_view kBeginStatements[] = {
    "BEGIN WORK TRANSIENT;", "BEGIN WORK;", "BEGIN WORK MULTI TRANSIENT;", "BEGIN WORK MULTI;"};

// Null for the requests that the trace does not announce this way.
const char* traced_name(int request) {
  switch (request) {
    case _ZAMDB_BEGIN: return "_ZAMDB_BEGIN";
    case _ZAMDB_OPEN_CURSOR: return "_ZAMDB_OPEN_CURSOR";
    case _ZAMDB_DELETE_FROM: return "_ZAMDB_DELETE_FROM";
    case _ZAMDB_FETCH: return "_ZAMDB_FETCH";
    case _ZAMDB_CLOSE_CURSOR: return "_ZAMDB_CLOSE_CURSOR";
    case _ZAMDB_COMMIT: return "_ZAMDB_COMMIT";
    case _ZAMDB_ROLLBACK: return "_ZAMDB_ROLLBACK";
    case _ZAMDB_CLOSE: return "_ZAMDB_CLOSE";
    default: return nullptr;
  }
}

void trace_entry(DbHandle& handle, int request) {
  handle.trace.reopen();
  handle.trace("\nZARDB: cur_hndl_p = %zX\n", bits(&handle));
  handle.trace("ZARDB: cur_hndl_p->calling_pgm = %s\n", handle.calling_pgm.c_str());
  handle.trace("ZARDB: feedback_p = %zX\n", bits(handle.feedback_p));
  if (const char* name = traced_name(request)) handle.trace("\nZARDB: request = %s\n", name);
}

void accept(feedback& fb) {
  fb.rc = ZAR_SUCCESS;
  fb.fdbk = ZAR_DB_ACCEPTED;
  assign_padded(fb.msg, "");
}

// A statement that is not a query.
Status execute(DbHandle& handle, std::string_view text) {
  handle.trace.show_statement(text);
  if (!handle.trace.runs_statements()) return ZAR_SUCCESS;
  tsqlreq request;
  const Status status = zardb_call_sendsql(handle, request, text);
  zardb_free_cursor(handle, request, Free::kLocally);
  return status;
}

Status zardb_sync_db(DbHandle& handle, int request, int mode) {
  if (request == _ZAMDB_COMMIT) return execute(handle, "COMMIT WORK;");
  if (request == _ZAMDB_ROLLBACK) return execute(handle, "ROLLBACK WORK;");
  if (mode < ZARDB_TRANSIENT || mode > ZARDB_MULTI) {
    return fail_aloud(*handle.feedback_p, ZAR_DB_INVALID_TRANSACTION_MODE, {mode});
  }
  return execute(handle, kBeginStatements[mode - ZARDB_TRANSIENT]);
}

tsqlreq* find_cursor(DbHandle& handle, void** cursor_pp) {
  for (tsqlreq& cursor : handle.cursors) {
    if (cursor_pp && *cursor_pp == &cursor) return &cursor;
  }
  handle.fail(ZAR_FATAL, ZAR_DB_NO_CURSOR);
  return nullptr;
}

Statement statement_of(const Query& query) {
  Statement statement(_ZAMDB_SELECT, query.select);
  statement.add_clause(_ZAMDB_FROM, query.from);
  if (!query.where.empty()) statement.add_clause(_ZAMDB_WHERE, query.where);
  if (!query.order_by.empty()) statement.add_clause(_ZAMDB_ORDER_BY, query.order_by);
  return statement;
}

}  // namespace

DbHandle* enter(void** handle_pp, feedback& fb, int request) {
  accept(fb);
  DbHandle* handle = DbHandle::at(handle_pp);
  const bool needs_database = request != _ZAMDB_CLOSE && request != _ZAMDB_DISPSQL;
  if (!handle || (needs_database && !handle->open_db_p)) {
    fail_aloud(fb, ZAR_DB_INVALID_HANDLE);
    return nullptr;
  }
  handle->feedback_p = &fb;
  if (handle->trace.traces_calls()) trace_entry(*handle, request);
  return handle;
}

Status leave(void** handle_pp, const feedback& fb, Status status) {
  if (const DbHandle* handle = ok(status) ? nullptr : DbHandle::at(handle_pp)) {
    handle->trace("\nZARDB: feedback_p->rc = %u\n", fb.rc);
    handle->trace("ZARDB: feedback_p->fdbk = %d\n", static_cast<int32_t>(fb.fdbk));
    handle->trace("ZARDB: feedback_p->msg =\n%78.78s\n", fb.msg);
  }
  return status;
}

Status open(void** handle_pp, feedback& fb, std::string_view name, std::string_view program) {
  const auto out_of_memory = [&] { return set_outcome(fb, ZAR_FATAL, ZAR_DB_NO_MEMORY); };
  return leave(handle_pp, fb, guarded(out_of_memory, [&] {
                 if (!handle_pp) return fail_aloud(fb, ZAR_DB_INVALID_HANDLE);
                 accept(fb);
                 *handle_pp = nullptr;
                 auto* handle = new DbHandle(program, fb);
                 *handle_pp = handle;
                 ZAR_TRY(zardb_open(*handle, name));
                 return zardb_sync_db(*handle, _ZAMDB_BEGIN, ZARDB_TRANSIENT);
               }));
}

Status close(void** handle_pp, feedback& fb, std::string_view name) {
  return serve(handle_pp, fb, _ZAMDB_CLOSE, [&](DbHandle& handle) -> Status {
    ZAR_TRY(zardb_close(handle, name));
    *handle_pp = nullptr;
    delete &handle;
    return ZAR_SUCCESS;
  });
}

Status transaction(void** handle_pp, feedback& fb, int request, int mode) {
  return serve(handle_pp, fb, request,
               [&](DbHandle& handle) { return zardb_sync_db(handle, request, mode); });
}

Status open_cursor(void** handle_pp, feedback& fb, void** cursor_pp, const Query& query) {
  return serve(handle_pp, fb, _ZAMDB_OPEN_CURSOR, [&](DbHandle& handle) {
    return open_cursor(handle, cursor_pp, statement_of(query));
  });
}

Status open_cursor(DbHandle& handle, void** cursor_pp, Statement query) {
  handle.trace("ZARDB: cur_hndl_p->tsqlreq_pp = %zX\n", bits(cursor_pp));
  const std::string text = std::move(query).finish();
  handle.trace.show_statement(text);
  *cursor_pp = nullptr;
  if (!handle.trace.runs_statements()) return ZAR_SUCCESS;
  tsqlreq& cursor = handle.cursors.emplace_back();
  *cursor_pp = &cursor;
  return zardb_call_sendsql(handle, cursor, text);
}

tsqlreq* cursor_to_fetch(DbHandle& handle, void** cursor_pp) {
  tsqlreq* cursor = find_cursor(handle, cursor_pp);
  if (cursor) {
    handle.trace("ZARDB: tsqlreq_pp = %zX\nZARDB: *tsqlreq_pp = %zX\n", bits(cursor_pp),
                 bits(cursor));
  }
  return cursor;
}

Status fetch(void** handle_pp, feedback& fb, void** cursor_pp, List<HostVariable> variables) {
  return serve(handle_pp, fb, _ZAMDB_FETCH, [&](DbHandle& handle) -> Status {
    if (!handle.trace.runs_statements()) return ZAR_SUCCESS;
    tsqlreq* cursor = cursor_to_fetch(handle, cursor_pp);
    return cursor ? zardb_fetch(handle, *cursor, variables) : fb.rc;
  });
}

Status close_cursor(void** handle_pp, feedback& fb, void** cursor_pp) {
  return serve(handle_pp, fb, _ZAMDB_CLOSE_CURSOR, [&](DbHandle& handle) -> Status {
    if (!handle.trace.runs_statements()) return ZAR_SUCCESS;
    tsqlreq* cursor = find_cursor(handle, cursor_pp);
    if (!cursor) return fb.rc;
    handle.trace("ZARDB: cur_hndl_p->tsqlreq_pp = %zX\n", bits(cursor_pp));
    const Status status = zardb_free_cursor(handle, *cursor, Free::kAtClient);
    handle.cursors.remove_if([&](const tsqlreq& other) { return &other == cursor; });
    *cursor_pp = nullptr;
    return status;
  });
}

Status change(DbHandle& handle, Statement statement, int* rows) {
  const int request = statement.head();
  const Status status = execute(handle, std::move(statement).finish());
  if (!handle.trace.runs_statements()) return status;

  const MessageCode code = handle.feedback_p->fdbk;
  const bool ran = ok(status) || code == ZAR_DB_CLIENT_WARNING;
  const int touched = ran ? handle.open_db_p->sqlca_p->sqlerrd[SQL_ROWS_TOUCHED] : 0;
  if (rows && (touched != 0 || request == _ZAMDB_INSERT_INTO)) *rows = touched;

  const bool matched_nothing = request == _ZAMDB_UPDATE && ran && touched == 0;
  if (matched_nothing || (request != _ZAMDB_INSERT_INTO && code == ZAR_DB_NO_ROW)) {
    return handle.fail(ZAR_WARNING, ZAR_DB_NO_ROW_TOUCHED);
  }
  return status;
}

}  // namespace zar::requests
