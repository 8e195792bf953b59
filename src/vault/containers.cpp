#include "vault/containers.h"

#include "db/keys.h"
#include "vault/custody.h"
#include "vault/rows.h"
#include "vault/vaults.h"

namespace zar::vault {
namespace {

struct Candidate {
  std::string fstvol;
  std::string edmid;
};

struct Volume {
  std::string volser;
  int16_t media;
  int16_t ldevtype;
};

Status read_candidates(Database db, const Criteria& criteria, std::vector<Candidate>& sets) {
  const std::string where =
      all_of({kWithFirstFile, "vs.aupgmid <> " + sql_literal(kUnvaultProgram), "vs.fscratch <> 'Y'",
              formatted("vs.expdt >= %d", today()), criteria.condition});
  Candidate set;
  return collect(
      db,
      {"vs.fstvol, vs.edmid", "qx_zar.zar_volset vs, qx_zar.zar_file fl", where, kCreationOrder},
      set, {set.fstvol, set.edmid}, sets);
}

// A set is not eligible while it has a container, or a volume checked out or out of service.
Status is_eligible(Database db, const Candidate& set, bool& eligible) {
  int32_t hindrances = 0;
  ZAR_TRY(db.count(kSlotTable.name, equals("volser", set.fstvol), hindrances));
  if (hindrances == 0) {
    ZAR_TRY(db.count(kVolumeTable.name,
                     all_of({by_fstvol(set.fstvol), "(location <> ' ' or fservice = 'I')"}),
                     hindrances));
  }
  eligible = hindrances == 0;
  return ZAR_SUCCESS;
}

Status read_volumes(Database db, const Candidate& set, std::vector<Volume>& volumes) {
  Volume volume{};
  ZAR_TRY(collect(db,
                  {"volser, media, ldevtype", kVolumeTable.name, by_fstvol(set.fstvol), "volseq"},
                  volume, {volume.volser, volume.media, volume.ldevtype}, volumes));
  if (!volumes.empty()) return ZAR_SUCCESS;
  return set_outcome(db.fb(), ZAR_ERROR, ZAR_VLT_SET_WITHOUT_VOLUMES, {set.fstvol});
}

// What the slots of a new container have in common.
Slot home_slot(const Command& command, const Criteria& criteria, const Candidate& set) {
  const Moment stamp = now();
  Slot slot{.vault = kHome, .prev_vault = kHome, .status = kWaiting};
  assign_padded(slot.volset, set.fstvol);
  assign_padded(slot.schedule, criteria.schedule);
  assign_padded(slot.prevedmid, set.edmid);
  slot.cdate = slot.ldate = stamp.date;
  slot.ctime = slot.ltime = stamp.time;
  assign_padded(slot.cuserid, command.user());
  assign_padded(slot.luserid, command.user());
  return slot;
}

Status add_volume(Vault& home, Slot slot, const Volume& volume) {
  ZAR_TRY(home.take_number(slot.id));
  slot.prev_id = slot.id;
  slot.mediatype = volume.media;
  slot.mediaclass = volume.ldevtype;
  assign_padded(slot.volser, volume.volser);
  return home.add(slot);
}

Status create_container(Command& command, const Criteria& criteria, const Candidate& set) {
  std::vector<Volume> volumes;
  ZAR_TRY(read_volumes(command.db(), set, volumes));
  Vault home(command, kHome);
  ZAR_TRY(home.load());
  const Slot slot = home_slot(command, criteria, set);
  for (const Volume& volume : volumes) ZAR_TRY(add_volume(home, slot, volume));
  return home.save();
}

Status create_if_eligible(Command& command, const Criteria& criteria, const Candidate& set) {
  bool eligible = false;
  ZAR_TRY(is_eligible(command.db(), set, eligible));
  if (!eligible) return ZAR_SUCCESS;
  return command.transact([&] { return create_container(command, criteria, set); });
}

}  // namespace

Status create_containers(Command& command, const Criteria& criteria) {
  std::vector<Candidate> sets;
  ZAR_TRY(read_candidates(command.db(), criteria, sets));
  for (const Candidate& set : sets) {
    if (!command.check(create_if_eligible(command, criteria, set))) {
      log_error(ZAR_VLT_NOT_PLANNED, {set.fstvol});
    }
  }
  return ZAR_SUCCESS;
}

}  // namespace zar::vault
