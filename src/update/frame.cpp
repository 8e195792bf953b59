#include "update/frame.h"

#include "update/target.h"

namespace zar::update {
namespace {

template <class Record>
Status run(const Step<Record>& step, const Record& stored) {
  return step ? step(stored) : ZAR_SUCCESS;
}

template <class Record>
Status read_and_judge(Command& command, const Target& target, const Rules<Record>& rules,
                      Record& stored) {
  ZAR_TRY(target.read(stored));
  ZAR_TRY(run(rules.before_verify, stored));
  return command.verify(&stored, target.key());
}

bool declined(Command& command, const Target& target) {
  return command.confirm(command.name(), target.key()) != Answer::kYes;
}

Status finish(Command& command, const Target& target, std::string_view log_line) {
  command.log_performed(log_line.empty() ? command.performed_line(target.key()) : log_line);
  target.report_counts(1, 0);
  return ZAR_SUCCESS;
}

template <class Record>
Status attempt(Command& command, const Target& target, const Rules<Record>& rules,
               const Step<Record>& action) {
  Record stored{};
  ZAR_TRY(command.take_verify_and_replace(table_of(stored), rules.verify));
  ZAR_TRY(command.check_interrupt());
  if (rules.lookup == Lookup::kAlways || command.is_verifying()) {
    ZAR_TRY(read_and_judge(command, target, rules, stored));
  }
  ZAR_TRY(run(rules.before_prompt, stored));
  if (declined(command, target)) return target.report_declined();
  ZAR_TRY(run(rules.after_prompt, stored));

  // Another program may have changed the row since it was read.
  ZAR_TRY(command.perform([&] {
    ZAR_TRY(read_and_judge(command, target, rules, stored));
    ZAR_TRY(run(rules.after_prompt, stored));
    return action(stored);
  }));
  return finish(command, target, "");
}

}  // namespace

template <class Record>
Status act_on_one(Command& command, const Record& given, const Rules<Record>& rules,
                  const Step<Record>& action) {
  const Target target(command, given);
  const Status status = attempt(command, target, rules, action);
  return status == kRejected ? target.report_counts(0, 1) : status;
}

template <class Record>
Status change_one(Command& command, const Record& given, const Rules<Record>& rules,
                  const Edit<Record>& edit) {
  const Target target(command, given);
  return act_on_one(command, given, rules, [&](const Record& stored) {
    return rewrite(command.session(), command.db(), stored, target.where(), [&](Record& row) {
      command.replace(&row);
      return edit ? edit(row) : ZAR_SUCCESS;
    });
  });
}

template <class Record>
Status add_one(Command& command, Record row, std::string_view log_line) {
  const Target target(command, row);
  if (declined(command, target)) return target.report_declined();
  ZAR_TRY(command.perform([&] {
    stamp_audit(command.session(), row);
    return command.db().add(row);
  }));
  return finish(command, target, log_line);
}

template Status act_on_one(Command&, const VS_local&, const Rules<VS_local>&,
                           const Step<VS_local>&);
template Status act_on_one(Command&, const FL_local&, const Rules<FL_local>&,
                           const Step<FL_local>&);
template Status change_one(Command&, const VL_local&, const Rules<VL_local>&,
                           const Edit<VL_local>&);
template Status change_one(Command&, const VS_local&, const Rules<VS_local>&,
                           const Edit<VS_local>&);
template Status change_one(Command&, const FL_local&, const Rules<FL_local>&,
                           const Edit<FL_local>&);
template Status add_one(Command&, VS_local, std::string_view);
template Status add_one(Command&, FL_local, std::string_view);

}  // namespace zar::update
