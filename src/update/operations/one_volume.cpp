#include "db/keys.h"
#include "runtime/numbers.h"
#include "update/frame.h"
#include "update/operations/operations.h"

namespace zar::update {
namespace {

Status move_to(VL_local& volume, Field location) {
  const Moment moment = now();
  assign_padded(volume.location, trimmed(location));
  volume.locdate = moment.date;
  volume.loctime = moment.time;
  return ZAR_SUCCESS;
}

Status warn_of_others_away(Command& command, const VL_local& volume) {
  const std::string others_away = all_of(
      {by_fstvol(volume.fstvol), "volser <> " + Value(volume.volser).sql(), "location <> ' '"});
  std::string other;
  return command.db().for_each_row(
      {.select = "volser", .from = kVolumeTable.name, .where = others_away, .order_by = "volseq"},
      {other}, [&] {
        report(ZAR_UPD_VOLUME_STILL_AWAY, {other, volume.fstvol});
        return ZAR_SUCCESS;
      });
}

}  // namespace

Status updte_checkin_volume(Command& command) {
  auto given = blank_record<VL_local>();
  ZAR_TRY(command.take(given, {"VOLSER"}));
  const auto warn = [&](const VL_local& stored) { return warn_of_others_away(command, stored); };
  return change_one(command, given, {.before_prompt = warn},
                    [](VL_local& volume) { return move_to(volume, ""); });
}

Status updte_checkout_volume(Command& command) {
  auto given = blank_record<VL_local>();
  ZAR_TRY(command.take(given, {"VOLSER", "LOCATION"}));
  // A blank location says that the volume is in the library.
  if (is_blank(given.location)) return command.report(ZAR_UPD_LOCATION_NO_VALUE, {""});
  return change_one(command, given, {.lookup = Lookup::kOnlyToVerify},
                    [&](VL_local& volume) { return move_to(volume, given.location); });
}

Status updte_clean_volume(Command& command) {
  auto given = blank_record<VL_local>();
  ZAR_TRY(command.take(given, {"VOLSER"}));
  return change_one(command, given, {}, [](VL_local& volume) {
    volume.fclean = 'N';
    volume.clnuse = volume.usecnt;
    volume.clncnt = saturating_increment(volume.clncnt);
    volume.clndate = today();
    volume.prerrc = volume.pwerrc = volume.trerrc = volume.twerrc = 0;
    return ZAR_SUCCESS;
  });
}

Status updte_erase_volume(Command& command) {
  auto given = blank_record<VL_local>();
  ZAR_TRY(command.take(given, {"VOLSER"}));
  return change_one(command, given, {.lookup = Lookup::kOnlyToVerify}, [](VL_local& volume) {
    volume.ferase = 'N';
    return ZAR_SUCCESS;
  });
}

}  // namespace zar::update
