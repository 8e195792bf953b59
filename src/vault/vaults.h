#pragma once

#include <optional>
#include <string>

#include "vault/command.h"
#include "vault/tables.h"

namespace zar::vault {

struct VaultRow {
  int32_t token = 0;
  bool defined = false;
  std::string name;
  std::string description;
  int32_t maxslots = 0;  // 0 for no limit
  int32_t actvslots = 0;
  int32_t freeslots = 0;
};

// Slots and schedules may name a token that no vault has. That is told on standard error and is no
// failure: the row is then not `defined`, and is named after its token.
[[nodiscard]] Status read_vault(Database db, int32_t token, VaultRow& row);

// A name that no vault has is likewise told and is no failure. It leaves `token` empty.
[[nodiscard]] Status read_token(Database db, std::string_view name, std::optional<int32_t>& token);

// The slots of one vault, within one Command::transact. Every slot is added and removed through
// here, which keeps the free list and the figures in the vault's row in step with the slots.
class Vault {
 public:
  Vault(Command& command, int32_t token) : command_(command), row_{.token = token} {}

  [[nodiscard]] Status load();
  [[nodiscard]] Status save() const;

  const std::string& name() const { return row_.name; }
  bool has_room_for(int32_t slots) const;

  // The lowest number that was given back, or else the next new one. It must then be used.
  [[nodiscard]] Status take_number(int32_t& number);

  [[nodiscard]] Status add(const Slot& slot);
  [[nodiscard]] Status remove(const Slot& slot);

  // Removes every slot and starts the numbers again at 1.
  [[nodiscard]] Status clear();

 private:
  std::string in_this_vault() const { return equals("vault", row_.token); }

  Command& command_;
  VaultRow row_;
};

}  // namespace zar::vault
