#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "update/command.h"
#include "update/volser_range.h"

// The frame of a command on ranges of volumes. Each range is first surveyed in one read
// transaction; then every serial that was selected is changed in a transaction of its own.
namespace zar::update {

struct Survey {
  std::vector<int32_t> selected;  // the serials' numbers, ascending
  int32_t failed = 0;
};

enum class Prompt { kEachRange, kEachVolume };

struct RangeRules {
  MessageCode range_counts;
  MessageCode total_counts;
  Prompt prompt = Prompt::kEachRange;
  std::string_view name_for_several;  // in the prompt, where it is not the command's name
};

struct RangeSteps {
  // Writes the log lines of the serials that it counts as failed.
  std::function<Status(const volser_range&, Survey&)> survey;

  // Runs inside the transaction, and gives kRejected when what the survey saw no longer holds.
  std::function<Status(const std::string& serial)> change;
};

// Takes VOLSER out of the command's qualifiers, as ranges. Call it before Command::take.
Status take_ranges(Command& command, RangeForm form, std::vector<volser_range>& ranges);

// The condition that `column` lies between the range's first and last serial.
std::string within(std::string_view column, const volser_range& range);

// ZAR_FATAL when any serial failed, although the others were changed.
Status change_ranges(Command& command, std::span<const volser_range> ranges,
                     const RangeRules& rules, const RangeSteps& steps);

}  // namespace zar::update
