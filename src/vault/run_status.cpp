#include "vault/run_status.h"

#include <utility>

#include "support/guarded.h"
#include "vault/tables.h"

namespace zar::vault {
namespace {

constexpr size_t kWhatWidth = 12;

}  // namespace

RunStatus::RunStatus(Command& command, std::string_view what, std::vector<Assignment> also)
    : command_(command), also_(std::move(also)) {
  // The guard goes by the last command's name: were a COMMIT to leave "CYCLE", it would refuse all.
  also_.push_back({"what", what.substr(0, kWhatWidth)});
  const Moment stamp = now();
  update_status({{"status", kRunning},
                 {"who", command.user()},
                 {"where", command.node()},
                 {"when_date", stamp.date},
                 {"when_time", stamp.time}});
}

RunStatus::~RunStatus() {
  const auto finish = [&] {
    const Moment stamp = now();
    update_status({{"status", kFinished}, {"fini_date", stamp.date}, {"fini_time", stamp.time}});
  };
  guarded([] { log_error("Not enough memory to mark the vault command as finished"); }, finish);
}

void RunStatus::update_status(std::vector<Assignment> changes) {
  changes.insert(changes.end(), also_.begin(), also_.end());
  command_.check(
      command_.transact([&] { return command_.db().update(kRunStatus, changes, kEveryRow); }));
}

}  // namespace zar::vault
