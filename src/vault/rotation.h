#pragma once

#include "vault/command.h"
#include "vault/criteria.h"
#include "vault/selection_report.h"

namespace zar::vault {

// Plans where each container goes that meets the criteria, follows their schedule and was not taken
// up earlier in this cycle. One whose move cannot be planned is logged and stays where it is.
[[nodiscard]] Status rotate_containers(Command& command, const Criteria& criteria,
                                       SelectionReport& report);

}  // namespace zar::vault
