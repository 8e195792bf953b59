#include "db/statement.h"

#include <utility>

#include "zar/zardb.h"

namespace zar {
namespace {

std::string_view keyword_of(int code) {
  switch (code) {
    case _ZAMDB_SELECT: return "SELECT ";
    case _ZAMDB_FROM: return "FROM ";
    case _ZAMDB_WHERE: return "WHERE ";
    case _ZAMDB_GROUP_BY: return "GROUP BY ";
    case _ZAMDB_HAVING: return "HAVING ";
    case _ZAMDB_ORDER_BY: return "ORDER BY ";
    case _ZAMDB_UPDATE: return "UPDATE ";
    case _ZAMDB_DELETE_FROM: return "DELETE FROM ";
    case _ZAMDB_INSERT_INTO: return "INSERT INTO ";
    default: return "";
  }
}

}  // namespace

Statement::Statement(int head, std::string_view text) : head_(head) { add_clause(head, text); }

void Statement::add_clause(int code, std::string_view text) {
  if (code == _ZAMDB_COLUMN && !std::exchange(has_column_, true)) text_ += "SET ";
  text_.append(keyword_of(code)).append(text) += ' ';
}

void Statement::add_value(std::string_view sql) {
  if (last_value_end_ != 0) {
    text_.insert(last_value_end_, 1, ',');
  } else if (head_ == _ZAMDB_INSERT_INTO) {
    text_ += "VALUES (";
  }
  if (head_ == _ZAMDB_UPDATE) text_ += "= ";
  last_value_end_ = text_.append(sql).size();
  text_ += ' ';
}

std::string Statement::finish() && {
  text_.pop_back();
  text_ += head_ == _ZAMDB_INSERT_INTO ? ");" : ";";
  return std::move(text_);
}

}  // namespace zar
