#pragma once

#include "display/templates.h"
#include "runtime/status.h"
#include "zar/zarshow.h"

namespace zar {

// Fills a screen from the request's records and hands it to the request's output routine.
Status show_screen(const ScreenTemplate& layout, show_info& request, feedback& fb);

}  // namespace zar
