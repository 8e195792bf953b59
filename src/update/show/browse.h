#pragma once

#include "update/show/screens.h"

// An object's screen and then, as the operator asks, the objects that belong with it.
namespace zar::update {

Status updte_show_vsrelt(Command& command, Screens& screens, const VS_local& set);
Status updte_show_vlrelt(Command& command, Screens& screens, const VL_local& volume);
Status updte_show_flrelt(Command& command, Screens& screens, const FL_local& file);

}  // namespace zar::update
