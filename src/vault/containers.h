#pragma once

#include "vault/command.h"
#include "vault/criteria.h"

namespace zar::vault {

// Joins a volume set `vs` to its first file `fl`.
inline constexpr std::string_view kWithFirstFile = "vs.fstvol = fl.fstvol and fl.filseq = 1";

// The order in which volume sets `vs` get their containers.
inline constexpr std::string_view kCreationOrder = "vs.cdate desc, vs.ctime desc, vs.fstvol";

// Gives each eligible volume set that meets the criteria a container at home. A set for which that
// fails is logged and goes without.
[[nodiscard]] Status create_containers(Command& command, const Criteria& criteria);

}  // namespace zar::vault
