#pragma once

#include <optional>
#include <string_view>

#include "vault/command.h"

// The operators' paperwork. Each call prints one list a vault, and logs what it cannot do.
namespace zar::vault {

// A vault's name, or nothing for all vaults.
using WhichVaults = std::optional<std::string_view>;

// What leaves each vault, by the slot that it is taken from. Planned moves are shown too.
// Once all is printed, the committed moves are marked as shipped.
void list_shipping(Command& command, WhichVaults which);

// What arrives in each vault, by the slot that it goes into. Likewise marks moves as received.
void list_receiving(Command& command, WhichVaults which);

void list_inventory(Command& command, WhichVaults which);

}  // namespace zar::vault
