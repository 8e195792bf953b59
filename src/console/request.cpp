#include "console/request.h"

#include <algorithm>
#include <string>

namespace zar {

Request::Request(const KPDDAT& record)
    : record_(record), valid_(getNbrCols(&record) <= KPD_MOST_COLUMNS) {
  const int count = valid_ ? getNbrCols(&record) : 0;
  for (int i = 0; i < count; ++i) {
    columns_.push_back(
        {terminated(record.colname[i]), terminated(record.colop[i]), terminated(record.colval[i])});
  }
}

const RequestColumn* Request::find(std::string_view name) const {
  const auto found = std::ranges::find(columns_, name, &RequestColumn::name);
  return found == columns_.end() ? nullptr : &*found;
}

void upper_case_value(KPDDAT& record, std::string_view name) {
  const Request request(record);
  const RequestColumn* column = request.find(name);
  if (!column) return;
  std::ranges::transform(column->value, record.colval[column - request.columns().data()], to_upper);
}

void set_row_count(KPDDAT& record, size_t rows) {
  assign_terminated(record.nrows, std::to_string(rows));
}

void set_column_count(KPDDAT& record, size_t columns) {
  assign_terminated(record.ncols, std::to_string(columns));
}

}  // namespace zar

int getNbrCols(const KPDDAT* request) {
  int count = 0;
  for (const char c : zar::terminated(request->ncols)) {
    if (zar::is_digit(c)) count = count * 10 + (c - '0');
  }
  return count;
}
