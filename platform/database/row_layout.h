#pragma once

#include <string>
#include <vector>

#include "database/sqlite.h"

namespace zar::sql {

// The columns of a query with their declared types, and where each lies in the image of a row.
class RowLayout {
 public:
  RowLayout() = default;
  explicit RowLayout(sqlite3_stmt* query);

  size_t row_size() const { return row_size_; }

  // The descriptor area's columns for a row image at this address.
  std::vector<sqlvar> describe(const char* image) const;

  // Writes the query's current row into an image of row_size() bytes.
  void read_row(sqlite3_stmt* query, char* image) const;

 private:
  std::vector<sqlvar> columns_;
  size_t row_size_ = 0;
};

}  // namespace zar::sql
