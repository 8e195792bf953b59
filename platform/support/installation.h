#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zar {

inline constexpr const char* kRootVariable = "QXRGLBL0000";

// `relative` under the installation root; nothing when no root is set.
std::optional<std::string> installation_path(std::string_view relative);

}  // namespace zar
