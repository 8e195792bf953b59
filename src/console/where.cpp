#include "console/where.h"

#include <algorithm>

#include "console/converter_tools.h"
#include "console/request.h"
#include "db/sql.h"

namespace zar {
namespace {

constexpr std::string_view kOperators[] = {"=", "<>", "!=", "<", "<=", ">", ">="};

struct Comparison {
  std::string_view op;
  std::string literal;
};

// The converters want a terminator, which a value that fills its field lacks.
std::string literal_of(std::span<char, KPD_VALUE_SIZE> value, const coldef& column) {
  char typed[KPD_VALUE_SIZE + 1] = {};
  char literal[COLDEF_LITERAL_SIZE];
  std::ranges::copy(value, typed);
  column.fromconv(typed, literal, column.dsplen);
  std::copy_n(typed, value.size(), value.begin());
  // The console shows the number 0 as nothing.
  return is_blank(text_of(literal)) ? "0" : literal;
}

// Only SELECT matches patterns: a verb that changes a row means the text as it stands.
Comparison expandData(std::string_view verb, const RequestColumn& given, const coldef& column,
                      std::string literal) {
  if (literal.find_first_of("%_") == std::string::npos) return {given.op, std::move(literal)};
  if (!verb.starts_with("SELECT")) {
    return {given.op, sql_literal(given.value.substr(0, column.dsplen))};
  }
  return {given.op == "=" ? " LIKE " : " NOT LIKE ", std::move(literal)};
}

// A number's converter lets a lone sign through, and blanks between the digits.
bool is_one_value(std::string_view literal) {
  if (literal.starts_with('\'')) return true;
  const size_t digits = literal.find_first_not_of("- ");
  return digits != std::string_view::npos &&
         first_word(literal.substr(digits)) == trimmed(literal.substr(digits));
}

bool is_comparable(const RequestColumn& given, const coldef& column) {
  return is_operator(given.op) && (is_text(column) || !has_wildcard(given.value));
}

}  // namespace

bool is_operator(std::string_view op) { return std::ranges::count(kOperators, op) > 0; }

std::optional<std::string> bldWhere(KPDDAT& record, Dictionary dictionary,
                                    const ColumnNamer& name_of) {
  const Request request(record);
  if (!request.is_valid()) return std::nullopt;
  std::string where;
  for (size_t i = 0; i < request.columns().size(); ++i) {
    const RequestColumn& given = request.columns()[i];
    const coldef* column = find_column(dictionary, given.name);
    if (!column || !is_comparable(given, *column)) return std::nullopt;
    const auto [op, literal] =
        expandData(request.verb(), given, *column, literal_of(record.colval[i], *column));
    if (!is_one_value(literal)) return std::nullopt;
    if (i > 0) where += " AND ";
    where.append(name_of(*column)).append(" ").append(op).append(" ").append(literal);
  }
  return where;
}

}  // namespace zar
