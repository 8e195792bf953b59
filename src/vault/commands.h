#pragma once

#include <string_view>
#include <vector>

#include "vault/command.h"

// The vault commands, as the exported entries call them once they have read the request. Each
// returns whether it ran to its end, and logs whatever failed on the way.
namespace zar::vault {

// The guard: no other command is running, and no earlier step of the rotation is outstanding.
bool may_run(Command& command, std::string_view verb);

struct CycleOptions {
  bool simulate;
  bool shipping;
};
bool cycle(Command& command, std::string_view verb, CycleOptions options);

bool commit(Command& command);

struct ListOptions {
  bool shipping;
  bool receiving;
  bool inventory;
  std::vector<std::string_view> vaults;  // empty for all
};
bool list(Command& command, std::string_view verb, const ListOptions& options);

bool unvault(Command& command, std::string_view volset);

}  // namespace zar::vault
