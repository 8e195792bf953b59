#pragma once

#include <string_view>

namespace zar {

// Sets QXRGLBL0000, when it is unset, from the path of this program, which is installed in
// `directory` ("bin", "tape/bin") under the root. Then sets QX_ZAR_ROOT, when that is unset.
void locate_installation(std::string_view directory);

}  // namespace zar
