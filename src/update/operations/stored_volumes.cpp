#include "db/keys.h"
#include "update/operations/operations.h"
#include "update/range_frame.h"
#include "update/records.h"
#include "update/target.h"

// The commands on ranges of volumes that are in the catalogue.
namespace zar::update {
namespace {

constexpr char kActive = 'A';
constexpr char kInactive = 'I';

// A log line, with %s for the serial, for each state that keeps a volume from being changed.
// Without a line, the state does not.
struct Objections {
  char service_wanted = '\0';
  std::string_view other_service;
  std::string_view set_not_scratch;
};

using Change = std::function<Status(const VL_local& stored)>;

Status reject(const Command& command, std::string_view line, const VL_local& volume) {
  const MessageArgument serial[] = {volume.volser};
  return command.reject(fill_conversions(line, serial));
}

Status judge(const Command& command, const Objections& objections, const VL_local& volume) {
  ZAR_TRY(command.verify(&volume, "VOLSER=" + std::string(trimmed(volume.volser))));
  if (!objections.other_service.empty() && volume.fservice != objections.service_wanted) {
    return reject(command, objections.other_service, volume);
  }
  if (objections.set_not_scratch.empty()) return ZAR_SUCCESS;
  char fscratch = 'Y';  // for a volume whose set is missing
  ZAR_TRY(read_if_there(command.db(), {"fscratch", kVolsetTable.name, by_fstvol(volume.fstvol)},
                        {fscratch}));
  return fscratch != 'N' ? ZAR_SUCCESS : reject(command, objections.set_not_scratch, volume);
}

Status survey_volumes(Command& command, const Objections& objections, const volser_range& range,
                      Survey& survey) {
  VL_local volume{};
  ZAR_TRY(command.db().for_each(volume, within("volser", range), "volser", [&]() -> Status {
    ZAR_TRY(command.check_interrupt());
    const auto number = range.number_of(trimmed(volume.volser));
    if (!number) return ZAR_SUCCESS;
    const Status verdict = judge(command, objections, volume);
    if (ok(verdict)) survey.selected.push_back(*number);
    if (verdict != kRejected) return verdict;
    ++survey.failed;
    return ZAR_SUCCESS;
  }));
  const bool missing = range.count == 1 && survey.selected.empty() && survey.failed == 0;
  return missing ? command.report(ZAR_UPD_VOLUME_NOT_FOUND, {range.first()}) : ZAR_SUCCESS;
}

Status change_volumes(Command& command, const RangeRules& rules, const Objections& objections,
                      const Change& change) {
  std::vector<volser_range> ranges;
  auto volume = blank_record<VL_local>();
  ZAR_TRY(take_ranges(command, RangeForm::kLastSerial, ranges));
  ZAR_TRY(command.take(volume));
  ZAR_TRY(command.take_verify_and_replace(kVolumeTable, Verify::kRequired));

  const auto survey = [&](const volser_range& range, Survey& found) {
    return survey_volumes(command, objections, range, found);
  };
  const auto judge_and_change = [&](const std::string& serial) {
    assign_padded(volume.volser, serial);
    ZAR_TRY(Target(command, volume).read(volume));
    ZAR_TRY(judge(command, objections, volume));
    return change(volume);
  };
  return change_ranges(command, ranges, rules, {survey, judge_and_change});
}

template <class Edit>
Change rewriting(Command& command, Edit edit) {
  return [&command, edit](const VL_local& stored) {
    return rewrite(command.session(), command.db(), stored, by_volser(stored.volser),
                   [&](VL_local& volume) {
                     edit(volume);
                     return ZAR_SUCCESS;
                   });
  };
}

}  // namespace

Status updte_activate_volume(Command& command) {
  return change_volumes(command,
                        {.range_counts = ZAR_UPD_ACTIVATE_RANGE_COUNTS,
                         .total_counts = ZAR_UPD_ACTIVATE_TOTALS,
                         .name_for_several = "ACTIVATE VOLUMES"},
                        {kInactive, "VOLSER=%s already active.  ACTIVATE VOLUME ignored."},
                        rewriting(command, [](VL_local& volume) { volume.fservice = kActive; }));
}

Status updte_deactivate_volume(Command& command) {
  return change_volumes(command, {ZAR_UPD_DEACTIVATE_RANGE_COUNTS, ZAR_UPD_DEACTIVATE_TOTALS},
                        {kActive, "DEACTIVATE VOLUME for VOLSER=%s.  VOLUME is INACTIVE.",
                         "DEACTIVATE VOLUME for VOLSER=%s.  VOLUME is not SCRATCH."},
                        rewriting(command, [](VL_local& volume) { volume.fservice = kInactive; }));
}

Status updte_update_volume(Command& command) {
  return change_volumes(
      command, {ZAR_UPD_UPDATE_RANGE_COUNTS, ZAR_UPD_UPDATE_TOTALS, Prompt::kEachVolume}, {},
      rewriting(command, [&](VL_local& volume) { command.replace(&volume); }));
}

Status updte_delete_volume(Command& command) {
  return change_volumes(command, {ZAR_UPD_DELETE_RANGE_COUNTS, ZAR_UPD_DELETE_TOTALS},
                        {kInactive, "No DELETE VOLUME for VOLSER=%s.  VOLUME is ACTIVE.",
                         "No DELETE VOLUME for VOLSER=%s.  VOLUME SET not SCRATCH."},
                        [&](const VL_local& volume) {
                          return command.db().remove(kVolumeTable.name, by_volser(volume.volser));
                        });
}

// The set that bears the volume's serial need not be the one that was judged, so it goes only if
// it is scratch itself.
Status updte_remove_volume(Command& command) {
  const Database db = command.db();
  return change_volumes(
      command, {ZAR_UPD_REMOVE_RANGE_COUNTS, ZAR_UPD_REMOVE_TOTALS},
      {kInactive, "REMOVE VOLUME for VOLSER=%s.  VOLUME is ACTIVE.",
       "REMOVE VOLUME for VOLSER=%s.  VOLUME is not SCRATCH."},
      [&](const VL_local& volume) {
        ZAR_TRY(db.remove(kVolumeTable.name, by_volser(volume.volser)));
        const std::string own_set = all_of({by_fstvol(volume.volser), "fscratch <> 'N'"});
        return db.even_if_none(db.remove(kVolsetTable.name, own_set));
      });
}

}  // namespace zar::update
