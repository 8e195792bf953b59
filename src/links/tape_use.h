#pragma once

#include <optional>
#include <string_view>

#include "db/database.h"

namespace zar::links {

// What the backup product wrote on a scratch tape.
struct TapeUse {
  std::string_view volser;
  std::string_view program;
  std::string_view file;
  std::string_view unit;
  int32_t days;                             // 0 is for ever
  std::optional<std::string_view> manager;  // nothing leaves the set's as it is
};

// Claims the volume's scratch set and catalogues the file, or changes nothing.
[[nodiscard]] Status record_tape_use(Database db, const TapeUse& use);

}  // namespace zar::links
