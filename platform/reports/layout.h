#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/csv.h"

namespace zar::reports {

// A template, bound to the fields of one data file. qx/reports.h gives its language.
class Layout {
 public:
  // Nothing when the template is malformed or names a field that is not among `names`.
  static std::optional<Layout> parse(std::string_view text, const Record& names);

  // A record has one field for each of the names. Only `row` counts it.
  std::string head(const Record& first) const { return print(head_, first); }
  std::string row(const Record& record);
  std::string foot(const Record& first) const { return print(foot_, first); }

 private:
  struct Piece {
    enum class Kind { kText, kField, kCount };

    Kind kind = Kind::kText;
    std::string text;             // for a count, the value that is not counted
    std::optional<size_t> field;  // none for a text, and for a count of all records
    size_t width = 0;
    size_t count = 0;
  };
  using Section = std::vector<Piece>;

  Section* section_named(std::string_view line);
  static std::optional<Piece> parse_value(std::string_view value, const Record& names);
  static bool parse_line(std::string_view line, const Record& names, Section& section);
  static std::string print(const Section& section, const Record& record);

  Section head_;
  Section row_;
  Section foot_;
};

}  // namespace zar::reports
