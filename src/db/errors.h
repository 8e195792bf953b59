#pragma once

#include "db/handle.h"

namespace zar {

// Turns the result of a client call into a status, and a failure into the handle's feedback.
Status zardb_check_sqirc(const DbHandle& handle, int result);

// A ZAR_SEVERE outcome that is also shown on standard error.
Status fail_aloud(feedback& fb, MessageCode code, MessageArguments arguments = {});

// The answer to a caller that gave no feedback area.
Status fail_without_feedback();

// What the client says of its last call, in its own words.
std::string_view client_text(const sqlca& area);

}  // namespace zar
