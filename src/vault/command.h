#pragma once

#include <set>
#include <string_view>

#include "db/database.h"
#include "runtime/date/time_of_day.h"
#include "runtime/messages.h"

namespace zar::vault {

// One vault command for as long as it runs: who asked for it, and its way to the catalogue.
class Command {
 public:
  // Borrows all three.
  Command(Database db, std::string_view user, std::string_view node);

  Database db() const { return db_; }
  std::string_view user() const { return user_; }
  std::string_view node() const { return node_; }

  // Whether `status` is success. If not, the text in the feedback area goes to the message log.
  bool check(Status status, Origin origin = {}) const;

  // As Database::transact.
  template <class Work>
  [[nodiscard]] Status transact(Work work) {
    const Status status = db_.transact(work);
    if (!ok(status)) vaults_used_.clear();
    return status;
  }

  // True the first time that it is asked of a vault, and again after a transaction was rolled back.
  bool first_use_of(int32_t vault) { return vaults_used_.insert(vault).second; }

 private:
  Database db_;
  std::string_view user_;
  std::string_view node_;
  std::set<int32_t> vaults_used_;
};

}  // namespace zar::vault
