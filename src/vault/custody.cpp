#include "vault/custody.h"

#include "db/keys.h"
#include "zar/zarsysi.h"

namespace zar::vault {
namespace {

constexpr std::string_view kVaultedLocation = "VAULTED";
constexpr std::string_view kHomeLocation = " ";
constexpr std::string_view kVaultingOwner = "VMS";

// What a record's field holds with a terminator.
std::string_view audit_text(std::string_view text, size_t width) {
  return text.substr(0, width - 1);
}

}  // namespace

Status is_checked_out(Database db, Field volset, bool& checked_out) {
  int32_t volumes = 0;
  ZAR_TRY(db.count(kVolumeTable.name, all_of({"location <> ' '", by_fstvol(volset)}), volumes));
  checked_out = volumes != 0;
  return ZAR_SUCCESS;
}

Status Custody::send_away(const Slot& slot) const {
  ZAR_TRY(check_out(slot.volser));
  return set_owner(slot, kVaultingOwner);
}

Status Custody::take_back(const Slot& slot) const {
  ZAR_TRY(set_location(slot.volser, kHomeLocation));
  return set_owner(slot, trimmed(slot.prevedmid));
}

Status Custody::check_out(Field volser) const { return set_location(volser, kVaultedLocation); }

Status Custody::set_location(Field volser, std::string_view location) const {
  const Moment stamp = now();
  return update(kVolumeTable,
                {{"locdate", stamp.date}, {"loctime", stamp.time}, {"location", location}},
                by_volser(volser), stamp);
}

Status Custody::set_owner(const Slot& slot, std::string_view edmid) const {
  if (!slot.holds_first_volume()) return ZAR_SUCCESS;
  return update(kVolsetTable, {{"edmid", edmid}}, by_fstvol(slot.volset), now());
}

Status Custody::update(const Table& table, std::vector<Assignment> changes, const std::string& key,
                       Moment stamp) const {
  changes.insert(changes.end(),
                 {{"audate", stamp.date},
                  {"autime", stamp.time},
                  {"auopsys", int32_t{ZARSYSI_UNIX}},
                  {"aupgmid", program_},
                  {"aunode", audit_text(command_.node(), sizeof(VL_local::aunode))},
                  {"auuserid", audit_text(command_.user(), sizeof(VL_local::auuserid))}});
  const Database db = command_.db();
  return db.even_if_none(db.update(table.name, changes, key));
}

}  // namespace zar::vault
