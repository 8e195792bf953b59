#include "vault/commands.h"
#include "vault/custody.h"
#include "vault/move.h"
#include "vault/rows.h"
#include "vault/run_status.h"
#include "vault/vaults.h"

namespace zar::vault {
namespace {

Status commit_planned_moves(Command& command) {
  std::vector<Move> moves;
  ZAR_TRY(read_rows(command.db(), all_of({kAnyMove, equals("status", char{kPlanned})}),
                    "to_vault, to_rotation", moves));
  for (const Move& move : moves) commit_move(command, move);
  return ZAR_SUCCESS;
}

// There is nothing to carry for these, so no list shows them.
Status drop_moves_within_a_vault(Database db) {
  return db.even_if_none(db.remove(kMoveTable.name, all_of({kAnyMove, "from_vault = to_vault"})));
}

Status release_if_idle(Database db, Vault& home, const Slot& slot) {
  bool checked_out = false;
  int32_t moves = 0;
  ZAR_TRY(is_checked_out(db, slot.volset, checked_out));
  ZAR_TRY(db.count(kMoveTable.name, equals("volset", slot.volset), moves));
  return checked_out || moves != 0 ? ZAR_SUCCESS : home.remove(slot);
}

// Home keeps only the containers that a move names or that have a volume checked out.
Status release_idle_home_slots(Command& command) {
  Vault home(command, kHome);
  ZAR_TRY(home.load());
  std::vector<Slot> slots;
  ZAR_TRY(read_rows(command.db(), all_of({"volset <> ' '", equals("vault", kHome)}), "id", slots));
  for (const Slot& slot : slots) ZAR_TRY(release_if_idle(command.db(), home, slot));
  return home.save();
}

}  // namespace

bool commit(Command& command) {
  const RunStatus running(command, "COMMIT");
  if (!command.check(commit_planned_moves(command))) return false;
  command.check(command.transact([&] { return drop_moves_within_a_vault(command.db()); }));
  command.check(command.transact([&] { return release_idle_home_slots(command); }));
  return true;
}

}  // namespace zar::vault
