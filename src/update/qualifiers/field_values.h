#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/columns.h"

namespace zar::update {

// Values for some of one table's columns. `record` is always a record of that table.
class FieldValues {
 public:
  // A later value for a column takes the place of the earlier. A text is cut to the column.
  void set_number(const Column& column, int32_t number);
  void set_text(const Column& column, std::string_view text);

  // A text that agrees with any stored mask made only of its characters.
  void set_mask(const Column& column, std::string_view mask);

  void store_in(void* record) const;
  bool agree_with(const void* record) const;

 private:
  struct Entry {
    const Column* column;
    int32_t number = 0;
    std::string text;
    bool is_mask = false;

    bool agrees_with(const void* record) const;
  };

  void set(Entry entry);

  std::vector<Entry> entries_;
};

}  // namespace zar::update
