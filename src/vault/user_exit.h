#pragma once

#include <string>

#include "vault/tables.h"

namespace zar::vault {

// Tells the site's program vault_exit, if there is one along PATH, that a volume has moved into
// `slot`, and waits for it to end. What it answers does not matter.
void run_vault_exit(const Slot& slot, const std::string& from_vault, const std::string& to_vault);

}  // namespace zar::vault
