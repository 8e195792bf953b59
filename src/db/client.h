#pragma once

#include "db/handle.h"
#include "db/host_variable.h"
#include "db/sql.h"

// The only caller of the database client. Failures go into the handle's feedback area.
namespace zar {

// Joins the connection of that name, making it if this is its first user.
Status zardb_open(DbHandle& handle, std::string_view name);

// Frees the handle's cursors and leaves its connection, ending that if it was the last user.
Status zardb_close(DbHandle& handle, std::string_view name);

// Runs a statement under a cursor number, which `request` holds until it is freed.
Status zardb_call_sendsql(DbHandle& handle, tsqlreq& request, std::string_view text);

// A query has to be freed at the client too; another statement has nothing there.
enum class Free { kLocally, kAtClient };
Status zardb_free_cursor(DbHandle& handle, tsqlreq& request, Free where);

Status zardb_fetch(DbHandle& handle, tsqlreq& request, List<HostVariable> variables);

}  // namespace zar
