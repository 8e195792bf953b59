#include "update/range_frame.h"

namespace zar::update {
namespace {

class RangeRun {
 public:
  RangeRun(Command& command, const RangeRules& rules, const RangeSteps& steps)
      : command_(command), rules_(rules), steps_(steps) {}

  Status run(std::span<const volser_range> ranges) {
    for (const volser_range& range : ranges) {
      Survey survey;
      ZAR_TRY(take_survey(range, survey));
      const Answer answer = confirm(range, survey);
      if (answer == Answer::kQuit) break;
      if (answer == Answer::kYes) ZAR_TRY(change_selected(range, survey));
    }
    command_.report(rules_.total_counts, {selected_, failed_});
    return failed_ > 0 ? ZAR_FATAL : last_step_;
  }

 private:
  Status take_survey(const volser_range& range, Survey& survey) {
    Transaction reading(command_.db());
    ZAR_TRY(reading.begin(ZARDB_MULTI_TRANSIENT));
    ZAR_TRY(command_.check_interrupt());
    ZAR_TRY(steps_.survey(range, survey));
    return last_step_ = reading.commit();
  }

  Answer confirm(const volser_range& range, const Survey& survey) {
    if (!command_.is_confirming()) return Answer::kYes;
    last_step_ = command_.report(rules_.range_counts, {survey.selected.size(), survey.failed});
    if (survey.selected.empty() || rules_.prompt == Prompt::kEachVolume) return Answer::kYes;
    if (range.count == 1) return command_.confirm(command_.name(), "VOLSER=" + range.first());
    return command_.confirm(
        rules_.name_for_several.empty() ? command_.name() : rules_.name_for_several,
        "VOLSERs " + range.first() + " thru " + range.last());
  }

  // A volume that is declined at its own prompt still counts as selected.
  Status change_selected(const volser_range& range, const Survey& survey) {
    selected_ += std::ssize(survey.selected);
    failed_ += survey.failed;
    for (const int32_t number : survey.selected) {
      const std::string serial = range.serial(number);
      const Answer answer = rules_.prompt == Prompt::kEachVolume
                                ? command_.confirm(command_.name(), "VOLSER=" + serial)
                                : Answer::kYes;
      if (answer == Answer::kQuit) break;
      if (answer == Answer::kYes) ZAR_TRY(change(serial));
    }
    return ZAR_SUCCESS;
  }

  Status change(const std::string& serial) {
    const Status status = command_.perform([&] { return steps_.change(serial); });
    if (status == kRejected) {
      --selected_;
      ++failed_;
      return ZAR_SUCCESS;
    }
    ZAR_TRY(status);
    if (!command_.session().options().test_mode) last_step_ = ZAR_SUCCESS;
    command_.log_performed(command_.performed_line("VOLSER=" + serial));
    return ZAR_SUCCESS;
  }

  Command& command_;
  const RangeRules& rules_;
  const RangeSteps& steps_;
  int64_t selected_ = 0;
  int64_t failed_ = 0;

  // Informational when nothing was committed after the counts of a range were shown.
  Status last_step_ = ZAR_SUCCESS;
};

}  // namespace

Status take_ranges(Command& command, RangeForm form, std::vector<volser_range>& ranges) {
  const Entity volser = command.qualifiers().extract("VOLSER");
  if (volser.presence == Presence::kAbsent) return command.report(ZAR_UPD_VOLSER_MISSING, {""});
  if (volser.values.empty()) return command.report(ZAR_UPD_VOLSER_LIST_EMPTY, {""});
  return updte_set_volser_list(command.fb(), volser.values, form, ranges);
}

std::string within(std::string_view column, const volser_range& range) {
  if (range.count == 1) return equals(column, range.first());
  return std::string(column) + " between " + sql_literal(range.first()) + " and " +
         sql_literal(range.last());
}

Status change_ranges(Command& command, std::span<const volser_range> ranges,
                     const RangeRules& rules, const RangeSteps& steps) {
  return RangeRun(command, rules, steps).run(ranges);
}

}  // namespace zar::update
