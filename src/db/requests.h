#pragma once

#include "db/handle.h"
#include "db/host_variable.h"
#include "db/sql.h"
#include "db/statement.h"
#include "support/guarded.h"
#include "zar/zardb.h"

// The requests of the database service, for zardb, zargpa and the typed front alike.
namespace zar::requests {

// Presets the feedback area and checks the handle; null when the request cannot go on.
DbHandle* enter(void** handle_pp, feedback& fb, int request);

// Traces a failure, if the request has left a handle to trace it.
Status leave(void** handle_pp, const feedback& fb, Status status);

// The frame round every request but the open: `body` takes the DbHandle and returns a Status.
template <class Body>
Status serve(void** handle_pp, feedback& fb, int request, Body body) {
  const auto out_of_memory = [&] { return set_outcome(fb, ZAR_FATAL, ZAR_DB_NO_MEMORY); };
  return leave(handle_pp, fb, guarded(out_of_memory, [&]() -> Status {
                 DbHandle* handle = enter(handle_pp, fb, request);
                 return handle ? body(*handle) : fb.rc;
               }));
}

Status open(void** handle_pp, feedback& fb, std::string_view name, std::string_view program);
Status close(void** handle_pp, feedback& fb, std::string_view name);

// `request` is _ZAMDB_BEGIN, which alone has a mode, _ZAMDB_COMMIT or _ZAMDB_ROLLBACK.
Status transaction(void** handle_pp, feedback& fb, int request, int mode = 0);

Status open_cursor(void** handle_pp, feedback& fb, void** cursor_pp, const Query& query);
Status fetch(void** handle_pp, feedback& fb, void** cursor_pp, List<HostVariable> variables);
Status close_cursor(void** handle_pp, feedback& fb, void** cursor_pp);

// Steps for the body of a request that puts its own statement together.
Status open_cursor(DbHandle& handle, void** cursor_pp, Statement query);
Status change(DbHandle& handle, Statement statement, int* rows);

// The open cursor that a fetch names; null, with the feedback set, when there is none.
tsqlreq* cursor_to_fetch(DbHandle& handle, void** cursor_pp);

}  // namespace zar::requests
