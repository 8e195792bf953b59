#pragma once

#include <bitset>
#include <list>
#include <string>

#include "db/trace.h"
#include "qx/sqllink.h"
#include "runtime/messages.h"

namespace zar {

inline constexpr int kMostCursors = 100;

// One connection, shared by the handles that are open on its name.
struct dbnode {
  std::string dbname;
  int nbr_users = 0;
  sqlca* sqlca_p = nullptr;
  int max_cursors = 0;
  std::bitset<kMostCursors + 1> cursor_in_use;
};

// A statement at the client. A caller's cursor is the address of one.
struct tsqlreq {
  sqlda* sqlda_p = nullptr;
  int32_t cursor = 0;  // 0 while it has no cursor number
};

// What a caller's handle pointer points at.
struct DbHandle {
  static constexpr char kEyeCatcher[] = "ZAMDB_HANDLE";

  // Null unless `handle_pp` leads to a handle.
  static DbHandle* at(void** handle_pp);

  DbHandle(std::string_view program, feedback& fb);

  Status fail(Status status, MessageCode code, MessageArguments arguments = {}) const {
    return set_outcome(*feedback_p, status, code, arguments);
  }

  char eye_catcher[sizeof kEyeCatcher];
  std::string calling_pgm;
  Trace trace;
  std::list<tsqlreq> cursors;
  dbnode* open_db_p = nullptr;  // null after a failed open
  feedback* feedback_p;         // of the request in progress
};

}  // namespace zar
