#pragma once

#include <span>
#include <string>

#include "vault/vaults.h"

namespace zar::vault {

struct ListKind {
  std::string_view type;
  std::string_view caption;  // goes before the vault's name
  bool counts_down = false;  // each line carries the number of lines left, not the total
};

struct ListLine {
  int32_t slot;
  std::string volser;
  std::string volset;
  int16_t mediatype;
  int16_t mediaclass;
};

// Writes one list of one vault: its data file, which stays, and the report printed from it.
// False, after a line in the message log, when either cannot be made.
bool print_list(const ListKind& kind, const VaultRow& vault, std::span<const ListLine> lines);

}  // namespace zar::vault
