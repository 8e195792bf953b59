#include "support/installation.h"

#include <dlfcn.h>

#include <filesystem>

#include "qx/common.h"
#include "support/text.h"

namespace zar {
namespace {

constexpr std::string_view kLibraryFolder = "lib";

// Any address inside this library tells the loader which file it came from.
constexpr char kHere = 0;

// The loader's own name for the file, as the run path found it: a root that was copied with links
// to its libraries is still that root. A relative name was relative to a directory that may no
// longer be current, and so tells nothing. Empty when there is no root to be had.
std::string root_of_this_library() {
  Dl_info about{};
  if (dladdr(&kHere, &about) == 0 || !about.dli_fname) return {};
  const std::filesystem::path folder = std::filesystem::path(about.dli_fname).parent_path();
  if (!folder.is_absolute() || folder.filename() != kLibraryFolder) return {};
  return folder.parent_path();
}

}  // namespace

std::optional<std::string> installation_path(std::string_view relative) {
  std::string path(text_of(QXgetenv(kRootVariable)));
  if (path.empty()) path = root_of_this_library();
  if (path.empty()) return std::nullopt;
  return path.append("/").append(relative);
}

}  // namespace zar
