#pragma once

#include "vault/command.h"
#include "vault/tables.h"

namespace zar::vault {

// Carries out one planned move, whole or not at all. A move that fails is logged and stays planned.
void commit_move(Command& command, const Move& move);

}  // namespace zar::vault
