#include "vault/user_exit.h"

#include "db/code_tables.h"
#include "qx/common.h"
#include "runtime/program.h"

namespace zar::vault {

void run_vault_exit(const Slot& slot, const std::string& from_vault, const std::string& to_vault) {
  const char* program = QXsearchPATH("vault_exit");
  if (!program) return;
  run_program({program, from_vault, std::to_string(slot.prev_id), std::string(trimmed(slot.volset)),
               std::string(trimmed(slot.volser)), media_type_name(slot.mediatype, slot.mediaclass),
               device_class_name(slot.mediaclass), to_vault, std::to_string(slot.id)});
}

}  // namespace zar::vault
