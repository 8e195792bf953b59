#include "db/sql.h"

namespace zar {

std::string sql_literal(std::string_view text) {
  std::string literal;
  literal.reserve(text.size() + 2);
  literal += '\'';
  for (size_t quote = 0; (quote = text.find('\'')) != std::string_view::npos;) {
    literal.append(text.substr(0, quote)).append("''");
    text.remove_prefix(quote + 1);
  }
  literal.append(text) += '\'';
  return literal;
}

std::string equals(std::string_view column, const Value& value) {
  return std::string(column).append(" = ").append(value.sql());
}

std::string all_of(std::initializer_list<std::string_view> conditions) {
  std::string joined;
  for (const std::string_view condition : conditions) {
    if (!joined.empty() && !condition.empty()) joined += " and ";
    joined += condition;
  }
  return joined;
}

Value value_of(const Column& column, const void* record) {
  switch (column.kind) {
    case ColumnKind::kChar: return column.bytes(record);
    case ColumnKind::kVarchar: return column.text(record);
    default: return column.number(record);
  }
}

std::vector<Value> values_of(std::span<const Column> columns, const void* record) {
  std::vector<Value> values;
  values.reserve(columns.size());
  for (const Column& column : columns) values.push_back(value_of(column, record));
  return values;
}

}  // namespace zar
