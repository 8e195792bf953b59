#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "support/descriptor.h"

namespace zar {

// A file that is changed by replacing it whole. Writers take turns; readers need no lock, and see
// the old content or the new, also after a crash.
class LockedFile {
 public:
  enum class IfMissing { kFail, kCreate };

  // Waits for the other writers. Nothing when the file cannot be opened for writing.
  static std::optional<LockedFile> open(const std::string& path, IfMissing if_missing);

  std::optional<std::string> read() const { return file_.read_to_end(); }

  // Keeps the file's mode and, as far as this user may, its owner and group. Call it once: the
  // lock stays with the old file.
  [[nodiscard]] bool replace(std::string_view content) const;

 private:
  LockedFile(std::string path, Descriptor file) : path_(std::move(path)), file_(std::move(file)) {}

  std::string path_;  // without symbolic links, which a rename would replace
  Descriptor file_;
};

}  // namespace zar
