#pragma once

#include "runtime/status.h"
#include "zar/zarshow.h"

namespace zar {

// One call of a DETAIL display: its screen, and the headings and questions round it.
Status show_detail(show_info& request, feedback& fb);

}  // namespace zar
