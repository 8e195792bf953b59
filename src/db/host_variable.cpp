#include "db/host_variable.h"

#include <cstring>
#include <utility>

#include "runtime/numbers.h"
#include "zar/zardb.h"

namespace zar {
namespace {

std::optional<int32_t> number_of(const sqlvar& column) {
  switch (column.sqltype) {
    case SQL_TYPE_SMALLINT: return load<int16_t>(column.sqldata);
    case SQL_TYPE_INTEGER:
    case SQL_TYPE_NULLABLE_INTEGER: return load<int32_t>(column.sqldata);
    default: return std::nullopt;
  }
}

bool deliver(const sqlvar&, std::monostate) { return true; }

template <std::integral Integer>
bool deliver(const sqlvar& column, Integer* variable) {
  const auto number = number_of(column);
  if (!number || !std::in_range<Integer>(*number)) return false;
  *variable = static_cast<Integer>(*number);
  return true;
}

bool deliver(const sqlvar& column, std::string* variable) {
  const auto text = characters_of(column);
  if (text) *variable = trimmed(*text);
  return text.has_value();
}

bool deliver(const sqlvar& column, std::span<char> field) {
  const auto text = characters_of(column);
  if (text) assign_padded(field, *text);
  return text.has_value();
}

void deliver(std::string_view text, varchar& variable) {
  variable.len = static_cast<uint16_t>(text.copy(variable.data_p, text.size()));
}

void deliver(const PackedColumn& column, decdesc& variable) {
  variable.precision = column.precision;
  variable.scale = column.scale;
  std::memcpy(variable.data_p, column.bytes.data(), column.bytes.size());
}

bool deliver(const sqlvar& column, HostVariable::Untyped variable) {
  if (!variable.address) return false;
  switch (column.sqltype) {
    case SQL_TYPE_VARCHAR:
    case SQL_TYPE_LONG_VARCHAR:
      deliver(*characters_of(column), *static_cast<varchar*>(variable.address));
      return true;
    case SQL_TYPE_DECIMAL:
      deliver(PackedColumn(column), *static_cast<decdesc*>(variable.address));
      return true;
    case SQL_TYPE_TEXT:
    case SQL_TYPE_CHAR:
    case SQL_TYPE_FLOAT:
    case SQL_TYPE_INTEGER:
    case SQL_TYPE_NULLABLE_INTEGER:
    case SQL_TYPE_SMALLINT:
      std::memcpy(variable.address, column.sqldata, column.sqllen);
      return true;
    default: return false;
  }
}

const void* address_of(std::monostate) { return nullptr; }
const void* address_of(const void* variable) { return variable; }
const void* address_of(std::span<char> field) { return field.data(); }
const void* address_of(HostVariable::Untyped variable) { return variable.address; }

}  // namespace

HostVariable::HostVariable(const Column& column, void* record) {
  const std::span<char> bytes = column.bytes(record);
  if (column.is_text()) {
    target_ = bytes;
  } else if (column.kind == ColumnKind::kInt16) {
    target_ = reinterpret_cast<int16_t*>(bytes.data());
  } else {
    target_ = reinterpret_cast<int32_t*>(bytes.data());
  }
}

bool HostVariable::store(const sqlvar& column) const {
  return std::visit([&](auto target) { return deliver(column, target); }, target_);
}

const void* HostVariable::address() const {
  return std::visit([](auto target) { return address_of(target); }, target_);
}

const void* HostVariable::destination(const sqlvar& column) const {
  const void* variable = address();
  if (!variable || !std::holds_alternative<Untyped>(target_)) return variable;
  switch (column.sqltype) {
    case SQL_TYPE_VARCHAR:
    case SQL_TYPE_LONG_VARCHAR: return static_cast<const varchar*>(variable)->data_p;
    case SQL_TYPE_DECIMAL: return static_cast<const decdesc*>(variable)->data_p;
    default: return variable;
  }
}

std::vector<HostVariable> fields_of(std::span<const Column> columns, void* record) {
  std::vector<HostVariable> fields;
  fields.reserve(columns.size() + 1);
  for (const Column& column : columns) fields.emplace_back(column, record);
  return fields;
}

std::vector<HostVariable> fields_of(const Table& table, void* record) {
  std::vector<HostVariable> fields = fields_of(table.columns, record);
  if (&table == &kVolumeTable) fields.emplace_back(static_cast<VL_local*>(record)->spare_int[0]);
  return fields;
}

std::optional<std::string_view> characters_of(const sqlvar& column) {
  switch (column.sqltype) {
    case SQL_TYPE_TEXT:
    case SQL_TYPE_CHAR: return std::string_view(column.sqldata, column.sqllen);
    case SQL_TYPE_VARCHAR:
    case SQL_TYPE_LONG_VARCHAR:
      return std::string_view(column.sqldata + sizeof(uint16_t), load<uint16_t>(column.sqldata));
    default: return std::nullopt;
  }
}

PackedColumn::PackedColumn(const sqlvar& column)
    : precision(reinterpret_cast<const uint8_t*>(&column.sqllen)[0]),
      scale(reinterpret_cast<const uint8_t*>(&column.sqllen)[1]),
      bytes(column.sqldata, (precision + 1) / 2) {}

}  // namespace zar
