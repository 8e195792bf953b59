#include "host.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/installation.h"
#include "support/text.h"

namespace zar {
namespace {

constexpr const char* kTablesVariable = "QX_ZAR_ROOT";

bool is_unset(const char* variable) { return text_of(std::getenv(variable)).empty(); }

// Empty when the program's own path cannot be told.
std::filesystem::path root_above(std::string_view directory) {
  std::error_code ignored;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  for (auto up = std::ranges::count(directory, '/') + 1; up > 0; --up) path = path.parent_path();
  return path;
}

}  // namespace

void locate_installation(std::string_view directory) {
  if (is_unset(kRootVariable)) setenv(kRootVariable, root_above(directory).c_str(), 1);
  const auto tables = installation_path("tape/data");
  if (tables && is_unset(kTablesVariable)) setenv(kTablesVariable, tables->c_str(), 1);
}

}  // namespace zar
