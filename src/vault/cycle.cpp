#include "vault/commands.h"
#include "vault/containers.h"
#include "vault/lists.h"
#include "vault/rotation.h"
#include "vault/run_status.h"
#include "vault/vaults.h"

namespace zar::vault {
namespace {

// Every move goes, whatever its status, and the sets at home become candidates again.
Status clear_plan(Command& command) {
  const Database db = command.db();
  return command.transact([&] {
    Vault home(command, kHome);
    ZAR_TRY(home.load());
    ZAR_TRY(home.clear());
    ZAR_TRY(home.save());
    return db.even_if_none(db.remove(kMoveTable.name, kAnyMove));
  });
}

Status mark_all_waiting(Command& command) {
  const Database db = command.db();
  return command.transact([&] {
    return db.even_if_none(db.update(kSlotTable.name, {{"status", char{kWaiting}}}, kEveryRow));
  });
}

void apply(Command& command, const Criteria& criteria) {
  SelectionReport report(criteria);
  command.check(create_containers(command, criteria));
  command.check(rotate_containers(command, criteria, report));
  report.finish();
}

Status plan(Command& command) {
  // Only to learn that the row is there: without it, nothing keeps two cycles apart.
  std::string last_dsn;
  ZAR_TRY(command.db().select_one({"last_dsn", kRunStatus}, {last_dsn}));

  std::vector<Criteria> descriptors;
  ZAR_TRY(read_criteria(command.db(), descriptors));
  ZAR_TRY(mark_all_waiting(command));
  for (const Criteria& criteria : descriptors) apply(command, criteria);
  return ZAR_SUCCESS;
}

}  // namespace

bool cycle(Command& command, std::string_view verb, CycleOptions options) {
  // On top of the old plan, a container could be given two moves.
  if (!command.check(clear_plan(command))) return false;

  const RunStatus running(command, verb, {{"last_dsn", " "}});
  command.check(plan(command));
  if (options.shipping || options.simulate) list_shipping(command, std::nullopt);
  return !options.simulate || command.check(clear_plan(command));
}

}  // namespace zar::vault
