#pragma once

#include <cstdint>
#include <optional>

#include "runtime/date/dates.h"
#include "zar/zardate.h"

namespace zar {

// Why a request failed; nothing when it succeeded.
using DateFailure = std::optional<zardate_error>;

// Carries out any request of zardate but open and close.
DateFailure run_date_request(Dates& dates, int32_t request, dt_date& record);

}  // namespace zar
