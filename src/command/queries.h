#pragma once

namespace zar::cli {

// Makes the next cli_get_value start from a first value.
void forget_value_position();

}  // namespace zar::cli
