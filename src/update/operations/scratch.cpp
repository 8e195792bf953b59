#include <cstdio>
#include <vector>

#include "db/keys.h"
#include "update/frame.h"
#include "update/operations/operations.h"
#include "update/operations/volsets.h"

namespace zar::update {
namespace {

Status check_in_use(const Command& command, const VS_local& set) {
  if (set.fscratch == 'Y') return command.report(ZAR_UPD_ALREADY_SCRATCH, {set.fstvol});
  return refuse_if_backup_owns(command, set);
}

Status check_all_at_home(const Command& command, const VS_local& set) {
  const std::string away = all_of({by_fstvol(set.fstvol), "location <> ' '"});
  std::string volser;
  std::string location;
  ZAR_TRY(read_if_there(command.db(), {"volser, location", kVolumeTable.name, away},
                        {volser, location}));
  return location.empty() ? ZAR_SUCCESS
                          : command.report(ZAR_UPD_VOLUME_OUTSIDE, {volser, location});
}

// The safeguard against a mistyped serial: the operator has to know what is on the tape.
Status check_first_file(const Command& command, const VS_local& set, const FL_local& claimed) {
  const Database db = command.db();
  FL_local first{};
  const Status status = db.get(first, by_filseq(set.fstvol, 1));
  if (db.found_no_row()) return command.report(ZAR_UPD_FIRST_FILE_MISSING, {set.fstvol, 1});
  ZAR_TRY(status);
  if (trimmed(first.filename) == trimmed(claimed.filename) && first.filegen == claimed.filegen &&
      first.filever == claimed.filever) {
    return ZAR_SUCCESS;
  }
  const Status refusal = command.report(ZAR_UPD_FIRST_FILE_DIFFERS);
  std::printf("filename entered     = %-s\n", std::string(first_word(claimed.filename)).c_str());
  std::printf("filename on database = %-s\n", std::string(first_word(first.filename)).c_str());
  return refusal;
}

VS_local as_scratch(const Session& session, const VS_local& stored) {
  VS_local set = stored;
  set.volcnt = 1;
  set.filecnt = 0;
  set.fscratch = 'Y';
  assign_padded(set.edmid, "");
  set.eexpdt = stored.expdt;
  set.expdt = today();
  stamp_audit(session, set);
  return set;
}

// Every volume but the first becomes a set of its own, which is `scratch` under another name.
Status release_volume(const Command& command, const VL_local& stored, VS_local scratch) {
  const Database db = command.db();
  return rewrite(command.session(), db, stored, by_volser(stored.volser),
                 [&](VL_local& volume) -> Status {
                   assign_padded(volume.efstvol, trimmed(stored.fstvol));
                   volume.evolseq = stored.volseq;
                   volume.full = 'N';
                   if (trimmed(stored.volser) == trimmed(stored.fstvol)) return ZAR_SUCCESS;
                   assign_padded(volume.fstvol, trimmed(stored.volser));
                   volume.volseq = 1;
                   assign_padded(scratch.fstvol, trimmed(stored.volser));
                   return db.add(scratch);
                 });
}

Status scratch_set(const Command& command, const VS_local& stored,
                   std::vector<std::string>& released) {
  const Database db = command.db();
  const std::string of_set = by_fstvol(stored.fstvol);
  const VS_local scratch = as_scratch(command.session(), stored);
  ZAR_TRY(db.remove(kFileTable.name, of_set));
  ZAR_TRY(write_changes(db, kVolsetTable, &stored, &scratch, of_set));
  VL_local volume{};
  return db.for_each(volume, of_set, "volseq", [&] {
    released.emplace_back(trimmed(volume.volser));
    return release_volume(command, volume, scratch);
  });
}

}  // namespace

Status updte_scratch_volset(Command& command) {
  VS_local given;
  auto claimed = blank_record<FL_local>();
  ZAR_TRY(take_key(command, given));
  ZAR_TRY(command.take(claimed, {"FILENAME"}));

  const Rules<VS_local> rules{
      .verify = Verify::kOptional,
      .before_verify = [&](const VS_local& set) { return check_in_use(command, set); }};
  std::vector<std::string> released;
  ZAR_TRY(act_on_one(command, given, rules, [&](const VS_local& set) {
    ZAR_TRY(check_all_at_home(command, set));
    ZAR_TRY(check_first_file(command, set, claimed));
    return scratch_set(command, set, released);
  }));
  for (const std::string& volser : released)
    log_info(message_text(ZAR_UPD_VOLUME_SCRATCHED, {volser}));
  return ZAR_SUCCESS;
}

}  // namespace zar::update
