#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/database.h"
#include "runtime/messages.h"
#include "update/dialogue.h"
#include "update/language/command_line.h"
#include "update/language/entities.h"
#include "update/qualifiers/field_values.h"
#include "update/session.h"

namespace zar::update {

// Stands in for a status: the object may not be changed, its log line is written, and it is to
// be counted as failed. The frames never let it reach a caller.
inline constexpr Status kRejected = 0;

enum class Verify { kRequired, kOptional };

// The command being carried out: what was typed, and the services that every operation needs.
//
// An operation reports its own refusals with report(). When a service fails it just returns the
// status: the message that the service left in the feedback area is shown for it.
class Command {
 public:
  Command(Session& session, feedback& fb, CommandName name);

  // Checks the user's right and collects the qualifiers.
  Status begin();

  // "UPDATE VOLUME"
  const std::string& name() const { return name_; }
  Session& session() const { return session_; }
  feedback& fb() const { return fb_; }
  Database db() const { return session_.db(fb_); }
  Entities& qualifiers() { return qualifiers_; }

  Status report(MessageCode code, MessageArguments arguments = {}) const {
    return zar::report(fb_, code, arguments);
  }

  // Stores in `record` the command's own qualifiers that name its columns, and settles CONFIRM,
  // LOG and DAYS. The language decides which qualifiers a command can have.
  template <class Record>
  Status take(Record& record, List<std::string_view> required = {}) {
    return take(table_of(record), &record, required);
  }
  std::optional<int16_t> days() const { return days_; }

  // Converts what VERIFY and REPLACE give for the columns of `table`.
  Status take_verify_and_replace(const Table& table, Verify verify);
  bool is_verifying() const { return verification_.has_value(); }

  // kRejected unless the stored row agrees with VERIFY. `key` names it in the log.
  Status verify(const void* stored, std::string_view key) const;
  void replace(void* record) const { replacement_.store_in(record); }

  // Asks "Perform <what> for <key>? " while CONFIRM is in force, which the answer ALL ends. With an
  // interrupt pending it goes on without asking, for perform() to refuse.
  Answer confirm(std::string_view what, std::string_view key);
  bool is_confirming() const { return confirm_; }

  // Runs `work`, which returns a Status, in a write transaction that is committed only when that
  // is success and the operator has not interrupted. In test mode `work` is not run.
  template <class Work>
  Status perform(Work work) const;
  Status check_interrupt() const;

  // These write their line when LOG asks for it.
  void log_performed(std::string_view line) const;
  Status reject(std::string_view line) const;

  // "<name> performed for <key>."
  std::string performed_line(std::string_view key) const;

 private:
  Status take(const Table& table, void* record, List<std::string_view> required);
  Status take_days();
  Status take_verify(const Table& table, Verify verify);
  Status take_replace(const Table& table);
  Status updte_security_check(const Table& table, const Entities& replaced) const;
  Status updte_set_log_flag();
  void updte_set_confirm_flag();

  Session& session_;
  feedback& fb_;
  std::string verb_;
  std::string name_;
  Right right_ = Right::kRefused;
  Entities qualifiers_;
  bool confirm_ = false;
  char log_ = ZARUPDTE_LOG_NONE;
  std::optional<int16_t> days_;
  std::optional<FieldValues> verification_;
  FieldValues replacement_;
};

template <class Work>
Status Command::perform(Work work) const {
  ZAR_TRY(check_interrupt());
  if (session_.options().test_mode) return ZAR_SUCCESS;
  return db().transact([&] {
    const Status status = work();
    return ok(status) ? check_interrupt() : status;
  });
}

}  // namespace zar::update
