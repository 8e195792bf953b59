#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zar {

// The table of the site's options.
inline constexpr std::string_view kSiteTable = "LNM_TABLE";

// The value of a name of the site's table, in whichever case it is spelt. Reads the file.
std::optional<std::string> logical_name(std::string_view name);

// The content of one table file.
class LogicalNameTable {
 public:
  enum class Case { kExact, kBlind };

  explicit LogicalNameTable(std::string text) : text_(std::move(text)) {}

  static std::string path_of(std::string_view table);

  // A table that cannot be read has no names.
  static LogicalNameTable read(std::string_view table);

  // The line that defines a name; nothing when it is too long or would not read back as given.
  static std::optional<std::string> definition(std::string_view name, std::string_view value);

  std::optional<std::string> translate(std::string_view name, Case letters = Case::kBlind) const;

  // Removes the first line with exactly this name; false when there is none.
  bool remove(std::string_view name);
  void append(std::string_view line);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace zar
