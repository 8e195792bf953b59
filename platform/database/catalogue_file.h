#pragma once

#include <string_view>

#include "database/sqlite.h"

namespace zar::sql {

// Opens the catalogue of this name under the installation root, creating it if it is the first to.
DatabasePtr open_catalogue(std::string_view name);

}  // namespace zar::sql
