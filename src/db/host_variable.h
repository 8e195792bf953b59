#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "db/columns.h"
#include "qx/sqllink.h"

namespace zar {

// Where a fetch puts one column. A fixed-width field is padded and never overrun; a string gets
// the text without its padding.
class HostVariable {
 public:
  // A C caller's variable, which is taken to suit the column's type.
  struct Untyped {
    void* address;
  };

  HostVariable(int16_t& number) : target_(&number) {}
  HostVariable(int32_t& number) : target_(&number) {}
  HostVariable(std::string& text) : target_(&text) {}
  HostVariable(char& letter) : target_(std::span(&letter, 1)) {}
  HostVariable(std::span<char> field) : target_(field) {}
  template <size_t N>
  HostVariable(char (&field)[N]) : target_(std::span<char>(field)) {}
  HostVariable(Untyped variable) : target_(variable) {}
  HostVariable(const Column& column, void* record);

  // A column that is passed over.
  HostVariable() = default;

  // False when the variable cannot take a column of that type.
  [[nodiscard]] bool store(const sqlvar& column) const;

  const void* address() const;

  // Where a value of that column goes: for a C caller's varchar or decdesc, its `data_p`.
  const void* destination(const sqlvar& column) const;

 private:
  std::variant<std::monostate, int16_t*, int32_t*, std::string*, std::span<char>, Untyped> target_;
};

std::vector<HostVariable> fields_of(std::span<const Column> columns, void* record);

// What a "SELECT *" of the record's own table fills.
std::vector<HostVariable> fields_of(const Table& table, void* record);

template <class Record>
std::vector<HostVariable> fields_of(Record& record) {
  return fields_of(table_of(record), &record);
}

// The characters of a CHAR or VARCHAR column in the row last fetched; nothing for another type.
std::optional<std::string_view> characters_of(const sqlvar& column);

// A decimal column's precision and scale, and its bytes in the row last fetched.
struct PackedColumn {
  explicit PackedColumn(const sqlvar& column);
  uint8_t precision;
  uint8_t scale;
  std::string_view bytes;
};

}  // namespace zar
