#include "update/command.h"

#include <utility>

#include "qx/common.h"
#include "update/interrupt.h"
#include "update/qualifiers/engine.h"
#include "update/qualifiers/table.h"

namespace zar::update {
namespace {

// DAYS is converted like any field, of a record that holds nothing else.
struct Period {
  int16_t days;
};
constexpr Column kPeriodColumns[] = {ZAR_COLUMN(Period, days, kInt16)};
constexpr Table kPeriodTable{.columns = kPeriodColumns};

}  // namespace

Command::Command(Session& session, feedback& fb, CommandName name)
    : session_(session), fb_(fb), verb_(std::move(name.verb)), name_(verb_ + ' ' + name.object) {}

Status Command::begin() {
  ZAR_TRY(session_.ask_right(fb_, name_, right_));
  const bool by_field = right_ == Right::kByField && verb_ == "UPDATE";
  if (right_ != Right::kGranted && !by_field) return report(ZAR_UPD_NOT_AUTHORISED, {name_});
  return qualifiers_.collect(fb_, verb_);
}

Status Command::take(const Table& table, void* record, List<std::string_view> required) {
  FieldValues values;
  // All three have their say before a failure ends the command. The last one that failed left
  // its message in the feedback area, so it is the one returned.
  const Status results[] = {
      updte_process_qualifiers(session_, fb_, qualifiers_, table, required, values), take_days(),
      updte_set_log_flag()};
  Status last_failure = ZAR_SUCCESS;
  for (const Status result : results) {
    if (!ok(result)) last_failure = result;
  }
  ZAR_TRY(last_failure);
  updte_set_confirm_flag();
  values.store_in(record);
  return ZAR_SUCCESS;
}

Status Command::take_days() {
  if (qualifiers_["DAYS"].presence == Presence::kAbsent) return ZAR_SUCCESS;
  FieldValues values;
  ZAR_TRY(updte_process_qualifiers(session_, fb_, qualifiers_, kPeriodTable, {}, values));
  Period period{};
  values.store_in(&period);
  days_ = period.days;
  return ZAR_SUCCESS;
}

Status Command::updte_set_log_flag() {
  const Entity& log = qualifiers_["LOG"];
  if (log.presence != Presence::kGiven) {
    log_ = log.presence == Presence::kAbsent ? session_.options().log : char{ZARUPDTE_LOG_NONE};
    return ZAR_SUCCESS;
  }
  const std::string typed = log.values.empty() ? "ALL" : log.values.front();
  const auto word = updte_seek_unique(typed, {"ALL", "FAILED", "SELECTED"});
  if (!word) return report(ZAR_UPD_LOG_INVALID, {typed});
  log_ = word->front();
  return ZAR_SUCCESS;
}

// The console runs commands where no operator could answer.
void Command::updte_set_confirm_flag() {
  const Presence presence = qualifiers_["CONFIRM"].presence;
  const bool wanted =
      presence == Presence::kAbsent ? session_.options().confirm : presence == Presence::kGiven;
  confirm_ = wanted && !QXgetenv("MERIDIAN_DESK");
}

Status Command::take_verify_and_replace(const Table& table, Verify verify) {
  ZAR_TRY(take_verify(table, verify));
  return take_replace(table);
}

Status Command::take_verify(const Table& table, Verify verify) {
  const Entity& group = qualifiers_["VERIFY"];
  if (group.presence == Presence::kAbsent && verify == Verify::kRequired) {
    return report(ZAR_UPD_VERIFY_MISSING);
  }
  if (group.presence != Presence::kGiven) return ZAR_SUCCESS;
  if (group.values.empty()) return report(ZAR_UPD_VERIFY_NO_VALUE);
  Entities fields;
  ZAR_TRY(fields.collect(fb_, verb_, "VERIFY"));
  return updte_process_qualifiers(session_, fb_, fields, table, {}, verification_.emplace());
}

Status Command::take_replace(const Table& table) {
  const Entity& group = qualifiers_["REPLACE"];
  if (group.presence == Presence::kAbsent) return ZAR_SUCCESS;
  if (group.values.empty()) return report(ZAR_UPD_REPLACE_NO_VALUE, {""});
  Entities fields;
  ZAR_TRY(fields.collect(fb_, verb_, "REPLACE"));
  if (right_ == Right::kByField) ZAR_TRY(updte_security_check(table, fields));
  return updte_process_qualifiers(session_, fb_, fields, table, {}, replacement_);
}

Status Command::updte_security_check(const Table& table, const Entities& replaced) const {
  for (const Qualifier& qualifier : update::qualifiers()) {
    if (!table.find(qualifier.column) || replaced[qualifier.name].values.empty()) continue;
    const std::string field = upper(qualifier.column);
    Right right = Right::kRefused;
    ZAR_TRY(session_.ask_right(fb_, name_ + '.' + field, right));
    if (right == Right::kRefused) return report(ZAR_UPD_FIELD_NOT_AUTHORISED, {field});
  }
  return ZAR_SUCCESS;
}

Status Command::verify(const void* stored, std::string_view key) const {
  if (!verification_ || verification_->agree_with(stored)) return ZAR_SUCCESS;
  return reject(std::string(key) + " failed verification for " + name_ + '.');
}

Answer Command::confirm(std::string_view what, std::string_view key) {
  if (!confirm_ || interrupted()) return Answer::kYes;
  const Answer answer =
      updte_ask_confirm("Perform " + std::string(what) + " for " + std::string(key) + "? ");
  if (answer != Answer::kAll) return answer;
  confirm_ = false;
  return Answer::kYes;
}

Status Command::check_interrupt() const {
  return interrupted() ? report(ZAR_UPD_INTERRUPTED) : ZAR_SUCCESS;
}

void Command::log_performed(std::string_view line) const {
  if (log_ == ZARUPDTE_LOG_ALL || log_ == ZARUPDTE_LOG_SELECTED) updte_log_message(line);
}

Status Command::reject(std::string_view line) const {
  if (log_ == ZARUPDTE_LOG_ALL || log_ == ZARUPDTE_LOG_FAILED) updte_log_message(line);
  return kRejected;
}

std::string Command::performed_line(std::string_view key) const {
  return name_ + " performed for " + std::string(key) + '.';
}

}  // namespace zar::update
