#include "vault/rotation.h"

#include <algorithm>
#include <span>

#include "vault/containers.h"
#include "vault/custody.h"
#include "vault/rows.h"

namespace zar::vault {
namespace {

// Where a container goes that no step keeps.
constexpr Step kHomeStep{.sequence = 1, .vault = kHome};

// The slot of a set's first volume, and the set's first file.
struct Container {
  Slot slot;
  std::string filename;
  std::string cprogram;
  Date cdate;
  Date expdt;
};

using Containers = std::span<const Container>;

// By file and program, and the oldest container first. Slot numbers are reused, so containers of
// the same hundredth of a second are put in the order of their creation by what decided that order.
Status read_containers(Database db, const Criteria& criteria, std::vector<Container>& containers) {
  Container row{};
  std::vector<HostVariable> fields = fields_of(row.slot);
  fields.insert(fields.end(), {row.filename, row.cprogram, row.cdate, row.expdt});
  return collect(
      db,
      {select_list(kSlotTable, "sl.") + ", fl.filename, fl.cprogram, fl.cdate, fl.expdt",
       "qx_zar.zar_slot sl, qx_zar.zar_file fl, qx_zar.zar_volset vs",
       all_of({equals("sl.schedule", criteria.schedule), equals("sl.status", char{kWaiting}),
               "sl.volset = sl.volser", "sl.volset = fl.fstvol", kWithFirstFile,
               criteria.condition}),
       std::string("fl.filename, fl.cprogram, sl.cdate, sl.ctime, ").append(kCreationOrder)},
      row, fields, containers);
}

// `kept` is how many containers of the group the step has already.
bool keeps(const Step& step, const Container& container, int32_t kept, Date today) {
  return step.permanent == 'Y' || (step.untilexp == 'Y' && today < container.expdt) ||
         (step.keepdate != 0 && today < step.keepdate) ||
         (step.keepcount != 0 && kept < step.keepcount) ||
         (step.idledays != 0 && days_between(container.slot.ldate, today) < step.idledays) ||
         (step.agedays != 0 && days_between(container.cdate, today) < step.agedays);
}

// A container in its step but not checked out still gets a move, so that COMMIT checks it out.
Status is_in_place(Database db, const Slot& slot, const Step& step, bool& in_place) {
  in_place = slot.vault == step.vault && slot.sequence == step.sequence;
  return in_place && slot.vault != kHome ? is_checked_out(db, slot.volset, in_place) : ZAR_SUCCESS;
}

Status insert_move(Database db, const Slot& slot, const Step& step) {
  Move move{.from_vault = slot.vault,
            .to_vault = step.vault,
            .from_rotation = slot.sequence,
            .to_rotation = step.sequence,
            .mediaclass = slot.mediaclass,
            .mediatype = slot.mediatype,
            .status = kPlanned};
  assign_padded(move.volset, trimmed(slot.volset));
  assign_padded(move.schedule, trimmed(slot.schedule));
  ZAR_TRY(db.select_one({"COUNT(id)", kSlotTable.name, equals("volset", slot.volset)},
                        {move.slotcount}));
  return insert_row(db, move);
}

// The mark and the move go together, or a later descriptor could plan the container again.
Status take_up(Database db, const Slot& slot, const Step& step) {
  ZAR_TRY(db.update(kSlotTable.name, {{"status", char{kRotated}}},
                    all_of({equals("volset", slot.volset), "volset = volser"})));
  bool in_place = false;
  ZAR_TRY(is_in_place(db, slot, step, in_place));
  return in_place ? ZAR_SUCCESS : insert_move(db, slot, step);
}

bool plan(Command& command, const Slot& slot, const Step& step) {
  const bool planned =
      command.check(command.transact([&] { return take_up(command.db(), slot, step); }));
  if (!planned) log_error(ZAR_VLT_NOT_PLANNED, {slot.volset});
  return planned;
}

// Each step takes containers from the front until it meets one that it does not keep. One whose
// move was refused stays where it is, and leaves its place in the step to the next.
void rotate_group(Command& command, Containers group, std::span<const Step> steps,
                  SelectionReport& report) {
  const Date day = today();
  auto next = group.begin();
  for (const Step& step : steps) {
    for (int32_t kept = 0; next != group.end() && keeps(step, *next, kept, day); ++next) {
      if (!plan(command, next->slot, step)) continue;
      ++kept;
      if (next->slot.vault == kHome) report.add(trimmed(next->slot.volset), next->filename);
    }
  }
  for (; next != group.end(); ++next) plan(command, next->slot, kHomeStep);
}

Containers first_group(Containers containers, const Criteria& criteria) {
  const Container& first = containers.front();
  const auto is_separate = [&](const Container& other) {
    return (criteria.separate_files && other.filename != first.filename) ||
           (criteria.separate_programs && other.cprogram != first.cprogram);
  };
  return {containers.begin(), std::ranges::find_if(containers, is_separate)};
}

}  // namespace

Status rotate_containers(Command& command, const Criteria& criteria, SelectionReport& report) {
  std::vector<Container> containers;
  std::vector<Step> steps;
  ZAR_TRY(read_containers(command.db(), criteria, containers));
  ZAR_TRY(read_rows(command.db(), equals("schedule", criteria.schedule), "sequence", steps));
  for (Containers rest = containers; !rest.empty();) {
    const Containers group = first_group(rest, criteria);
    rotate_group(command, group, steps, report);
    rest = rest.subspan(group.size());
  }
  return ZAR_SUCCESS;
}

}  // namespace zar::vault
