#pragma once

#include <string>
#include <vector>

#include "db/database.h"

// Whole rows to and from the vault tables. A Row is any record that has a table_of.
namespace zar::vault {

// The table's column names as a select list, each led by `alias`.
inline std::string select_list(const Table& table, std::string_view alias = "") {
  std::string list;
  for (const Column& column : table.columns) {
    list.append(list.empty() ? "" : ", ").append(alias).append(column.name);
  }
  return list;
}

// Appends a copy of `row` after each fetch into `fields`, which are its members.
template <class Row>
[[nodiscard]] Status collect(Database db, const Query& query, const Row& row,
                             List<HostVariable> fields, std::vector<Row>& rows) {
  return db.for_each_row(query, fields, [&]() -> Status {
    rows.push_back(row);
    return ZAR_SUCCESS;
  });
}

// For a query of one column.
template <class T>
[[nodiscard]] Status read_values(Database db, const Query& query, std::vector<T>& values) {
  T value{};
  return collect(db, query, value, {value}, values);
}

template <class Row>
[[nodiscard]] Status read_rows(Database db, std::string_view where, std::string_view order_by,
                               std::vector<Row>& rows) {
  Row row{};
  const Table& table = table_of(row);
  return collect(db, {select_list(table), table.name, where, order_by}, row, fields_of(row), rows);
}

template <class Row>
[[nodiscard]] Status insert_row(Database db, const Row& row) {
  const Table& table = table_of(row);
  return db.insert(table.name, values_of(table.columns, &row));
}

}  // namespace zar::vault
