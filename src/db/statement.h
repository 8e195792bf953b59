#pragma once

#include <string>
#include <string_view>

namespace zar {

// The text of one SQL statement, put together clause by clause. The codes are zardb's.
class Statement {
 public:
  // `head` is _ZAMDB_SELECT, _ZAMDB_UPDATE, _ZAMDB_INSERT_INTO or _ZAMDB_DELETE_FROM.
  Statement(int head, std::string_view text);

  void add_clause(int code, std::string_view text);
  void add_value(std::string_view sql);

  int head() const { return head_; }
  std::string finish() &&;

 private:
  int head_;
  std::string text_;
  bool has_column_ = false;
  size_t last_value_end_ = 0;  // where a comma goes if another value follows
};

}  // namespace zar
