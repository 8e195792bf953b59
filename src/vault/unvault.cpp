#include "vault/commands.h"
#include "vault/custody.h"
#include "vault/rows.h"
#include "vault/vaults.h"

namespace zar::vault {
namespace {

struct Released {
  std::string volser;
  std::string vault;
};

Status release(Command& command, const Slot& slot, std::vector<Released>& released) {
  Vault vault(command, slot.vault);
  ZAR_TRY(vault.load());
  ZAR_TRY(vault.remove(slot));
  ZAR_TRY(vault.save());
  released.push_back({std::string(trimmed(slot.volser)), vault.name()});
  return Custody(command, kUnvaultProgram).take_back(slot);
}

Status release_container(Command& command, std::string_view volset,
                         std::vector<Released>& released) {
  std::vector<Slot> slots;
  ZAR_TRY(read_rows(command.db(), equals("volset", volset), "id", slots));
  if (slots.empty()) {
    return set_outcome(command.db().fb(), ZAR_FATAL, ZAR_VLT_SET_NOT_VAULTED, {volset});
  }
  for (const Slot& slot : slots) ZAR_TRY(release(command, slot, released));
  return ZAR_SUCCESS;
}

}  // namespace

bool unvault(Command& command, std::string_view volset) {
  std::vector<Released> released;
  const Status status =
      command.transact([&] { return release_container(command, volset, released); });
  if (!command.check(status)) return false;

  for (const Released& volume : released) {
    log_error(ZAR_VLT_VOLUME_UNVAULTED, {volume.volser, volume.vault});
    log_error(ZAR_VLT_VOLUME_CHECKED_IN, {volume.volser});
  }
  return true;
}

}  // namespace zar::vault
