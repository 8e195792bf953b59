#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/columns.h"

// The pieces that statements are made of.
namespace zar {

// A parameter that takes a braced list, a vector or an array, and borrows it for the call.
template <class T>
struct List : std::span<const T> {
  using std::span<const T>::span;
  List(const std::initializer_list<T>& items) : std::span<const T>(items.begin(), items.size()) {}
};

// The one way that text reaches SQL: between single quotes, with those inside it doubled.
std::string sql_literal(std::string_view text);

// A value as SQL text.
class Value {
 public:
  Value(int32_t number) : sql_(std::to_string(number)) {}
  Value(char letter) : Value(Field(&letter, 1)) {}
  Value(std::string_view text) : sql_(sql_literal(text)) {}
  Value(const std::string& text) : sql_(sql_literal(text)) {}

  // A field or a string literal, up to its NUL. Pass a varchar field through first_word.
  Value(Field field) : Value(terminated(field)) {}
  template <size_t N>
  Value(const char (&field)[N]) : Value(Field(field)) {}

  const std::string& sql() const { return sql_; }

 private:
  std::string sql_;
};

struct Assignment {
  std::string_view column;
  Value value;
};

// A clause that is empty is left out.
struct Query {
  std::string_view select = "*";
  std::string_view from;
  std::string_view where;
  std::string_view order_by;
};

// The condition "column = value".
std::string equals(std::string_view column, const Value& value);

// The conditions joined by "and", without brackets; those that are empty are left out.
std::string all_of(std::initializer_list<std::string_view> conditions);

// A record's fields, to insert or to update.
Value value_of(const Column& column, const void* record);
std::vector<Value> values_of(std::span<const Column> columns, const void* record);

}  // namespace zar
