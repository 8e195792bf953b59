#include "vault/command.h"

#include "vault/tables.h"

namespace zar::vault {

Command::Command(Database db, std::string_view user, std::string_view node)
    : db_(db), user_(user.substr(0, kUserWidth)), node_(node.substr(0, kNodeWidth)) {}

bool Command::check(Status status, Origin origin) const {
  if (!ok(status)) log_error(trimmed(db_.fb().msg), origin);
  return ok(status);
}

}  // namespace zar::vault
