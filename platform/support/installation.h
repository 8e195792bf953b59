#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zar {

inline constexpr const char* kRootVariable = "QXRGLBL0000";

// `relative` under the installation root: the one that the variable names, or else the one that
// this library is installed in, as <root>/lib/<library>. Nothing when neither is known.
std::optional<std::string> installation_path(std::string_view relative);

}  // namespace zar
