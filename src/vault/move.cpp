#include "vault/move.h"

#include "vault/custody.h"
#include "vault/rows.h"
#include "vault/user_exit.h"
#include "vault/vaults.h"

namespace zar::vault {
namespace {

// Only a move that is still planned: were two commits to overlap, the second must not undo this.
Status mark_committed(Database db, const Move& move, int32_t destination) {
  return db.update(kMoveTable.name, {{"status", char{kCommitted}}, {"to_vault", destination}},
                   all_of({equals("volset", move.volset), equals("status", char{kPlanned})}));
}

Status restamp_slots(Command& command, const Move& move) {
  const Moment stamp = now();
  std::vector<Assignment> changes = {
      {"ldate", stamp.date}, {"ltime", stamp.time}, {"luserid", command.user()}};
  if (move.to_rotation != 0) changes.push_back({"sequence", move.to_rotation});
  return command.db().update(kSlotTable.name, changes, equals("volset", move.volset));
}

Status stay_in_vault(Command& command, const Move& move) {
  ZAR_TRY(restamp_slots(command, move));
  if (move.from_vault != kHome) {
    bool checked_out = false;
    ZAR_TRY(is_checked_out(command.db(), move.volset, checked_out));
    if (!checked_out) ZAR_TRY(Custody(command, kCommitProgram).check_out(move.volset));
  }
  return mark_committed(command.db(), move, move.to_vault);
}

// A move from one vault to another.
class Transfer {
 public:
  Transfer(Command& command, const Move& move)
      : command_(command),
        move_(move),
        from_(command, move.from_vault),
        to_(command, move.to_vault) {}

  Status run() {
    ZAR_TRY(from_.load());
    ZAR_TRY(to_.load());
    const bool fits = move_.to_vault == kHome || to_.has_room_for(move_.slotcount);
    if (fits) ZAR_TRY(carry_container());
    ZAR_TRY(from_.save());
    ZAR_TRY(to_.save());
    ZAR_TRY(mark_committed(command_.db(), move_, fits ? move_.to_vault : kNowhere));

    // Last, so that the site hears of a move only when nothing but the commit can still fail.
    for (const Slot& slot : carried_) run_vault_exit(slot, from_.name(), to_.name());
    if (!fits) log_error(ZAR_VLT_VAULT_FULL, {to_.name(), move_.volset, from_.name()});
    return ZAR_SUCCESS;
  }

 private:
  Status carry_container() {
    std::vector<Slot> slots;
    const std::string container =
        all_of({equals("volset", move_.volset), equals("vault", move_.from_vault)});
    ZAR_TRY(read_rows(command_.db(), container, "id", slots));
    for (const Slot& slot : slots) ZAR_TRY(carry(slot));
    return ZAR_SUCCESS;
  }

  Status carry(const Slot& old) {
    Slot& slot = carried_.emplace_back(at_destination(old));
    ZAR_TRY(to_.take_number(slot.id));
    ZAR_TRY(from_.remove(old));
    ZAR_TRY(to_.add(slot));

    const Custody custody(command_, kCommitProgram);
    if (move_.from_vault == kHome) return custody.send_away(slot);
    if (move_.to_vault == kHome) return custody.take_back(slot);
    return ZAR_SUCCESS;
  }

  Slot at_destination(const Slot& old) const {
    const Moment stamp = now();
    Slot slot = old;
    slot.prev_id = old.id;
    slot.prev_vault = old.vault;
    slot.vault = move_.to_vault;
    slot.sequence = move_.to_rotation;
    slot.status = kPlaced;
    slot.ldate = stamp.date;
    slot.ltime = stamp.time;
    assign_padded(slot.luserid, command_.user());
    return slot;
  }

  Command& command_;
  const Move& move_;
  Vault from_;
  Vault to_;
  std::vector<Slot> carried_;
};

}  // namespace

void commit_move(Command& command, const Move& move) {
  const Status status = command.transact([&] {
    return move.from_vault == move.to_vault ? stay_in_vault(command, move)
                                            : Transfer(command, move).run();
  });
  if (!command.check(status)) log_error(ZAR_VLT_MOVE_FAILED, {move.volset});
}

}  // namespace zar::vault
