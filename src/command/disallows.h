#pragma once

#include "zar/cld.h"

namespace zar::cli {

// Refuses the command in the tree with CLI_DISALLOWED at the first of `rules` that holds.
void check_disallows(const cld_dalist* rules);

}  // namespace zar::cli
