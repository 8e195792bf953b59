#include "support/installation.h"

#include "qx/common.h"
#include "support/text.h"

namespace zar {

std::optional<std::string> installation_path(std::string_view relative) {
  std::string path(text_of(QXgetenv(kRootVariable)));
  if (path.empty()) return std::nullopt;
  return path.append("/").append(relative);
}

}  // namespace zar
