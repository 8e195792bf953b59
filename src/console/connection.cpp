#include "console/connection.h"

#include "runtime/messages.h"
#include "support/guarded.h"
#include "zar/console.h"

namespace zar {
namespace {

constexpr std::string_view kCatalogue = "ZARDB";
constexpr const char* kProgram = "_TMselect";

constinit feedback db_feedback{};

// Never destroyed: at exit the database client may be gone before us.
Connection& connection() {
  static Connection* const shared = new Connection;
  return *shared;
}

Status logged(Status status, int line = __builtin_LINE()) {
  if (!ok(status)) log_error(trimmed(db_feedback.msg), {kProgram, line});
  return status;
}

Status connect() {
  if (connection().is_open()) return ZAR_SUCCESS;
  return logged(connection().open(db_feedback, kCatalogue, kProgram));
}

}  // namespace

std::optional<Database> shared_database() {
  if (!ok(connect())) return std::nullopt;
  return Database(connection(), db_feedback);
}

SharedConnection::~SharedConnection() { CloseZardb(); }

}  // namespace zar

uint32_t OpenZardb(void** handle_pp) {
  return zar::guarded(ZAR_FATAL, [&]() -> zar::Status {
    ZAR_TRY(zar::connect());
    *handle_pp = *zar::connection().handle_pp();
    return ZAR_SUCCESS;
  });
}

uint32_t CloseZardb(void) {
  return zar::guarded(ZAR_FATAL,
                      [] { return zar::logged(zar::connection().close(zar::db_feedback)); });
}
