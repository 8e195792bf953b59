#pragma once

#include "update/command.h"

namespace zar::update {

// Names the set by the command's FSTVOL.
Status take_key(Command& command, VS_local& given);

// The backup product alone decides when its sets expire.
Status refuse_if_backup_owns(const Command& command, const VS_local& set);

}  // namespace zar::update
