#pragma once

#include <cstdint>

#include "command/syntax.h"

namespace zar::cli {

// Enters the parameters that `text` holds, each with its keywords, and then defaults or asks for
// those it lacks. `keyword_index` is as for zarparse_text.
void enter_parameters(const cld_cmd& command, Rest text, int32_t* keyword_index);

}  // namespace zar::cli
