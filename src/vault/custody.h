#pragma once

#include "vault/command.h"
#include "vault/tables.h"

// What vaulting changes in the catalogue itself: where a volume is, and who owns its set.
namespace zar::vault {

// The programs that the audit columns name. A cycle passes over a set last changed by the second.
inline constexpr std::string_view kCommitProgram = "ZARVAULT";
inline constexpr std::string_view kUnvaultProgram = "UNVAULT";

// Whether any volume of the set has a location.
[[nodiscard]] Status is_checked_out(Database db, Field volset, bool& checked_out);

// A volume or set that is no longer in the catalogue is no failure.
class Custody {
 public:
  Custody(Command& command, std::string_view program) : command_(command), program_(program) {}

  // The slot's volume leaves the site. With the first volume, vaulting comes to own the set.
  [[nodiscard]] Status send_away(const Slot& slot) const;

  // The slot's volume is back. With the first volume, the set gets its former owner again.
  [[nodiscard]] Status take_back(const Slot& slot) const;

  [[nodiscard]] Status check_out(Field volser) const;

 private:
  Status set_location(Field volser, std::string_view location) const;
  Status set_owner(const Slot& slot, std::string_view edmid) const;
  Status update(const Table& table, std::vector<Assignment> changes, const std::string& key,
                Moment stamp) const;

  Command& command_;
  std::string_view program_;
};

}  // namespace zar::vault
