#include <algorithm>
#include <limits>
#include <utility>

#include "update/operations/operations.h"
#include "update/range_frame.h"
#include "update/records.h"

// CREATE VOLUME and ADD VOLUME.
namespace zar::update {
namespace {

// A kind of row that keeps a serial from being new.
struct Holder {
  const Table& table;
  std::string_view column;
  std::string_view word;
};
constexpr Holder kVolume{kVolumeTable, "volser", "VOLUME"};
constexpr Holder kVolset{kVolsetTable, "fstvol", "VOLSET"};

Status reject(const Command& command, const std::string& serial, const Holder& holder) {
  return command.reject("No " + command.name() + " for VOLSER=" + serial + ".  " +
                        std::string(holder.word) + " exists.");
}

// Marks, by their places in the range, the serials that have such a row.
Status find_held(const Command& command, const volser_range& range, const Holder& holder,
                 std::vector<bool>& held) {
  held.assign(range.count, false);
  const std::string where = within(holder.column, range);
  std::string serial;
  return command.db().for_each_row(
      {.select = holder.column, .from = holder.table.name, .where = where}, {serial}, [&] {
        if (const auto number = range.number_of(serial)) held[*number - range.first_number] = true;
        return command.check_interrupt();
      });
}

Status survey_new(const Command& command, List<Holder> holders, const volser_range& range,
                  Survey& survey) {
  std::vector<std::vector<bool>> held(holders.size());
  for (size_t h = 0; h < holders.size(); ++h)
    ZAR_TRY(find_held(command, range, holders[h], held[h]));

  for (int32_t number = range.first_number; number <= range.last_number(); ++number) {
    ZAR_TRY(command.check_interrupt());
    Status verdict = ZAR_SUCCESS;
    for (size_t h = 0; h < holders.size(); ++h) {
      if (held[h][number - range.first_number]) {
        verdict = reject(command, range.serial(number), holders[h]);
      }
    }
    if (ok(verdict)) survey.selected.push_back(number);
  }
  survey.failed = range.count - static_cast<int32_t>(survey.selected.size());
  return ZAR_SUCCESS;
}

// The key is taken when another program has added the serial since the survey.
template <class Record>
Status insert(const Command& command, Record& row, const std::string& serial, const Holder& kind) {
  stamp_audit(command.session(), row);
  const Status status = command.db().add(row);
  return command.fb().fdbk == ZAR_DB_DUPLICATE_KEY ? reject(command, serial, kind) : status;
}

VL_local new_volume() {
  auto volume = blank_record<VL_local>();
  volume.volseq = volume.evolseq = 1;
  volume.fservice = 'A';
  volume.full = 'N';
  volume.bthdate = today();
  return volume;
}

// Only new serials take a number, so those that exist are counted when the numbers look short.
Status check_numbering(const Command& command, std::span<const volser_range> ranges,
                       int16_t first_volseq) {
  constexpr int64_t kLargest = std::numeric_limits<int16_t>::max();
  int64_t last_volseq = first_volseq - 1;
  for (const volser_range& range : ranges) last_volseq += range.count;
  if (last_volseq <= kLargest) return ZAR_SUCCESS;
  for (const volser_range& range : ranges) {
    std::vector<bool> held;
    ZAR_TRY(find_held(command, range, kVolume, held));
    last_volseq -= std::count(held.begin(), held.end(), true);
  }
  if (last_volseq <= kLargest) return ZAR_SUCCESS;
  return command.report(ZAR_UPD_VOLSEQ_TOO_LARGE, {"", last_volseq});
}

}  // namespace

Status updte_create_volume(Command& command) {
  std::vector<volser_range> ranges;
  VL_local volume = new_volume();
  volume.fbadtap = volume.ferase = volume.fezar = volume.fclean = 'N';
  VS_local set = new_scratch_volset();
  ZAR_TRY(take_ranges(command, RangeForm::kCount, ranges));
  ZAR_TRY(command.take(volume, {"MEDIA"}));
  ZAR_TRY(command.take(set));

  const auto survey = [&](const volser_range& range, Survey& found) {
    return survey_new(command, {kVolume, kVolset}, range, found);
  };
  const auto create = [&](const std::string& serial) {
    for (auto* field : {&volume.volser, &volume.fstvol, &set.fstvol}) assign_padded(*field, serial);
    ZAR_TRY(insert(command, volume, serial, kVolume));
    return insert(command, set, serial, kVolset);
  };
  return change_ranges(command, ranges, {ZAR_UPD_CREATE_RANGE_COUNTS, ZAR_UPD_CREATE_TOTALS},
                       {survey, create});
}

Status updte_add_volume(Command& command) {
  std::vector<volser_range> ranges;
  VL_local given = new_volume();
  ZAR_TRY(take_ranges(command, RangeForm::kLastSerial, ranges));
  ZAR_TRY(command.take(given, {"MEDIA"}));
  ZAR_TRY(check_numbering(command, ranges, given.volseq));

  const auto survey = [&](const volser_range& range, Survey& found) {
    return survey_new(command, {kVolume}, range, found);
  };
  int32_t volseq = given.volseq;
  const auto add = [&](const std::string& serial) -> Status {
    // Serials that were deleted since they were counted take numbers too.
    if (!std::in_range<int16_t>(volseq))
      return command.report(ZAR_UPD_VOLSEQ_TOO_LARGE, {"", volseq});
    VL_local volume = given;
    volume.volseq = static_cast<int16_t>(volseq);
    for (auto* field : {&volume.volser, &volume.fstvol, &volume.efstvol}) {
      if (is_blank(*field)) assign_padded(*field, serial);
    }
    ZAR_TRY(insert(command, volume, serial, kVolume));
    ++volseq;
    return ZAR_SUCCESS;
  };
  return change_ranges(command, ranges, {ZAR_UPD_ADD_RANGE_COUNTS, ZAR_UPD_ADD_TOTALS},
                       {survey, add});
}

}  // namespace zar::update
