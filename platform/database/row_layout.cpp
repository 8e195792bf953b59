#include "database/row_layout.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "support/text.h"

namespace zar::sql {
namespace {

size_t room_for(const sqlvar& column) {
  return column.sqllen + (column.sqltype == SQL_TYPE_VARCHAR ? sizeof(uint16_t) : 0);
}

// SQLite gives MIN(x) and MAX(x) no declared type, but it gives one to (x). A shape holds no
// literals, so its text can be searched.
std::string without_extremes(std::string_view shape) {
  std::string plain = upper(shape);
  for (const std::string_view call :
       {" MIN ( DISTINCT ", " MAX ( DISTINCT ", " MIN ( ", " MAX ( "}) {
    for (size_t at = 0; (at = plain.find(call, at)) != std::string::npos;) {
      plain.replace(at, call.size(), " ( ");
    }
  }
  return plain;
}

std::string declared_type(sqlite3_stmt* query, int index, std::string_view name) {
  if (const char* type = sqlite3_column_decltype(query, index)) return upper(type);
  const std::string function = upper(first_word(name));
  if (function == "COUNT" || function == "SUM") return "INTEGER";
  const StatementPtr plain =
      prepare(sqlite3_db_handle(query), without_extremes(sqlite3_sql(query)));
  return upper(text_of(sqlite3_column_decltype(plain.get(), index)));
}

sqlvar describe_column(sqlite3_stmt* query, int index) {
  const std::string name(text_of(sqlite3_column_name(query, index)));
  const std::string type = declared_type(query, index, name);
  const auto width = static_cast<int16_t>(
      std::clamp<int32_t>(leading_number(type.substr(type.find('(') + 1)), 0, INT16_MAX));

  sqlvar column{};
  if (type == "SMALLINT") column = {SQL_TYPE_SMALLINT, sizeof(int16_t)};
  if (type == "INTEGER") column = {SQL_TYPE_INTEGER, sizeof(int32_t)};
  if (type.starts_with("CHAR")) column = {SQL_TYPE_CHAR, width};
  if (type.starts_with("VARCHAR")) column = {SQL_TYPE_VARCHAR, width};
  if (column.sqllen == 0) throw Refusal("no type is known for the column " + name);
  column.sqlnamel = static_cast<int16_t>(name.copy(column.sqlname, sizeof column.sqlname));
  return column;
}

template <class Integer>
void put_number(char* place, int64_t number) {
  using Limits = std::numeric_limits<Integer>;
  const auto held = static_cast<Integer>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
  std::memcpy(place, &held, sizeof held);
}

std::string_view text_in(sqlite3_value* value, size_t width) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (text) return {text, std::min<size_t>(sqlite3_value_bytes(value), width)};
  if (sqlite3_value_type(value) != SQLITE_NULL) throw std::bad_alloc();
  return "";
}

void put_varchar(char* place, std::string_view text) {
  put_number<uint16_t>(place, std::ssize(text));
  text.copy(place + sizeof(uint16_t), text.size());
}

void put_value(char* place, const sqlvar& column, sqlite3_value* value) {
  const size_t width = column.sqllen;
  switch (column.sqltype) {
    case SQL_TYPE_SMALLINT: return put_number<int16_t>(place, sqlite3_value_int64(value));
    case SQL_TYPE_INTEGER: return put_number<int32_t>(place, sqlite3_value_int64(value));
    case SQL_TYPE_CHAR: return assign_padded({place, width}, text_in(value, width));
    default: return put_varchar(place, text_in(value, width));
  }
}

}  // namespace

RowLayout::RowLayout(sqlite3_stmt* query) {
  for (int index = 0; index < sqlite3_column_count(query); ++index) {
    row_size_ += room_for(columns_.emplace_back(describe_column(query, index)));
  }
}

std::vector<sqlvar> RowLayout::describe(const char* image) const {
  std::vector<sqlvar> columns = columns_;
  for (sqlvar& column : columns) {
    column.sqldata = image;
    image += room_for(column);
  }
  return columns;
}

void RowLayout::read_row(sqlite3_stmt* query, char* image) const {
  int index = 0;
  for (const sqlvar& column : columns_) {
    put_value(image, column, sqlite3_column_value(query, index++));
    image += room_for(column);
  }
}

}  // namespace zar::sql
