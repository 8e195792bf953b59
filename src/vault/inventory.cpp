#include "vault/lists.h"
#include "vault/rows.h"
#include "vault/slot_list.h"

namespace zar::vault {
namespace {

constexpr ListKind kInventory{
    .type = "INVENTORY", .caption = "Slots in use in", .counts_down = true};

Status read_inventory(Database db, int32_t token, VaultRow& vault, std::vector<ListLine>& lines) {
  ZAR_TRY(read_vault(db, token, vault));
  ListLine line{};
  return collect(
      db,
      {"id, volser, volset, mediatype, mediaclass", kSlotTable.name, equals("vault", token), "id"},
      line, {line.slot, line.volser, line.volset, line.mediatype, line.mediaclass}, lines);
}

std::vector<int32_t> tokens_of(Command& command, WhichVaults which) {
  std::vector<int32_t> tokens;
  if (which) {
    std::optional<int32_t> token;
    if (command.check(read_token(command.db(), *which, token)) && token) tokens.push_back(*token);
    return tokens;
  }
  const Status status = read_values(command.db(), {"token", kVaults, "token > 0", "token"}, tokens);
  if (command.check(status) && tokens.empty()) log_error(ZAR_VLT_NO_VAULTS);
  return tokens;
}

}  // namespace

void list_inventory(Command& command, WhichVaults which) {
  for (const int32_t token : tokens_of(command, which)) {
    VaultRow vault;
    std::vector<ListLine> lines;
    if (!command.check(read_inventory(command.db(), token, vault, lines))) continue;
    if (!print_list(kInventory, vault, lines)) return;
  }
}

}  // namespace zar::vault
