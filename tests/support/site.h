#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zar::test {

// A fresh installation root in a temporary directory, made current through the environment.
// It has the installed programs and options, and no catalogue until something connects.
class Site {
 public:
  Site();
  Site(const Site&) = delete;
  ~Site();

  std::string path(std::string_view relative = "") const;

  // A missing file reads as empty.
  std::string read(std::string_view relative) const;
  void write(std::string_view relative, std::string_view content) const;
  void write_script(std::string_view relative, std::string_view shell_commands) const;

  std::string message_log() const { return read("tape/log/messages.log"); }

  // Runs SQL on the catalogue file, past the library. Gives one text a row, columns joined by '|'.
  std::vector<std::string> sql(const std::string& statements) const;

 private:
  std::filesystem::path root_;
};

}  // namespace zar::test
