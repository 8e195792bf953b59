#include "vault/commands.h"
#include "vault/lists.h"
#include "vault/run_status.h"

namespace zar::vault {

bool list(Command& command, std::string_view verb, const ListOptions& options) {
  const auto print = [&](void (*one_list)(Command&, WhichVaults)) {
    if (options.vaults.empty()) one_list(command, std::nullopt);
    for (const std::string_view vault : options.vaults) one_list(command, vault);
  };
  const RunStatus running(command, verb);
  if (options.shipping) print(list_shipping);
  if (options.receiving) print(list_receiving);
  if (options.inventory) print(list_inventory);
  return true;
}

}  // namespace zar::vault
