#include "vault/vaults.h"

#include <cstdio>

#include "vault/rows.h"

namespace zar::vault {
namespace {

constexpr size_t kNameWidth = 20;
constexpr int32_t kSlotsWithoutLimit = 0x7FFFFF;

}  // namespace

Status read_vault(Database db, int32_t token, VaultRow& row) {
  row = {.token = token, .name = formatted("#%d", token)};
  const Status status =
      db.select_one({"id, desc, maxslots, actvslots, freeslots", kVaults, equals("token", token)},
                    {row.name, row.description, row.maxslots, row.actvslots, row.freeslots});
  row.defined = ok(status);
  if (!row.defined) std::fprintf(stderr, "Failure converting token %d\n", token);
  return db.found_no_row() ? ZAR_SUCCESS : status;
}

Status read_token(Database db, std::string_view name, std::optional<int32_t>& token) {
  const std::string id(name.substr(0, kNameWidth));
  const Status status = db.select_one({"token", kVaults, equals("id", id)}, {token.emplace()});
  if (ok(status)) return status;
  token.reset();
  std::fprintf(stderr, "Failure converting vault name %s\n", id.c_str());
  return db.found_no_row() ? ZAR_SUCCESS : status;
}

// Counting takes time in proportion to the vault, so a command does it once and from then on goes
// by the figures that it, and any other command, left in the row.
Status Vault::load() {
  const Database db = command_.db();
  ZAR_TRY(read_vault(db, row_.token, row_));
  if (!command_.first_use_of(row_.token)) return ZAR_SUCCESS;
  ZAR_TRY(db.count(kSlotTable.name, in_this_vault(), row_.actvslots));
  return db.count(kFreeSlots, in_this_vault(), row_.freeslots);
}

Status Vault::save() const {
  if (!row_.defined) return ZAR_SUCCESS;
  const Moment stamp = now();
  return command_.db().update(kVaults,
                              {{"actvslots", row_.actvslots},
                               {"freeslots", row_.freeslots},
                               {"ldate", stamp.date},
                               {"ltime", stamp.time},
                               {"luserid", command_.user()}},
                              equals("token", row_.token));
}

bool Vault::has_room_for(int32_t slots) const {
  const int64_t limit = row_.maxslots != 0 ? row_.maxslots : kSlotsWithoutLimit;
  return row_.defined && limit - row_.actvslots >= slots;
}

Status Vault::take_number(int32_t& number) {
  const Database db = command_.db();
  if (row_.defined && row_.freeslots > 0) {
    ZAR_TRY(db.select_one({"MIN(slot)", kFreeSlots, in_this_vault()}, {number}));
    --row_.freeslots;
    return db.remove(kFreeSlots, all_of({in_this_vault(), equals("slot", number)}));
  }
  if (!has_room_for(1)) return set_outcome(db.fb(), ZAR_ERROR, ZAR_VLT_NO_SLOT_NUMBER, {name()});
  number = row_.actvslots + 1;
  return ZAR_SUCCESS;
}

Status Vault::add(const Slot& slot) {
  ++row_.actvslots;
  return insert_row(command_.db(), slot);
}

Status Vault::remove(const Slot& slot) {
  --row_.actvslots;
  ++row_.freeslots;
  const Database db = command_.db();
  ZAR_TRY(db.remove(kSlotTable.name, all_of({in_this_vault(), equals("id", slot.id)})));
  return db.insert(kFreeSlots, {slot.id, row_.token});
}

Status Vault::clear() {
  row_.actvslots = row_.freeslots = 0;
  const Database db = command_.db();
  ZAR_TRY(db.even_if_none(db.remove(kSlotTable.name, in_this_vault())));
  return db.even_if_none(db.remove(kFreeSlots, in_this_vault()));
}

}  // namespace zar::vault
