#include "db/fetch_trace.h"

namespace zar {
namespace {

void trace_decimal(const Trace& trace, const PackedColumn& column, const void* target) {
  trace("ZARDB_FETCH: decdesc_p->precision = %x\n", column.precision);
  trace("ZARDB_FETCH: decdesc_p->scale = %x\n", column.scale);
  trace("ZARDB_FETCH: decdesc_p->data_p = %zX\n", bits(target));
  trace("ZARDB_FETCH: decimal_len.lword = %zu\n", column.bytes.size());
  trace("ZARDB_FETCH: descdesc_p->data_p = ");
  for (const char byte : column.bytes) trace("%X", static_cast<uint8_t>(byte));
  trace("\n");
}

void trace_value(const Trace& trace, const sqlvar& column, const void* target) {
  const std::string text(characters_of(column).value_or(""));
  switch (column.sqltype) {
    case SQL_TYPE_TEXT:
    case SQL_TYPE_CHAR: return trace("ZARDB_FETCH: sqlvarn->sqldata = %s\n", text.c_str());
    case SQL_TYPE_VARCHAR:
    case SQL_TYPE_LONG_VARCHAR:
      trace("ZARDB_FETCH: varchar_p->data_p = %zX\n", bits(target));
      trace("ZARDB_FETCH: varchar_p->len = %2.2zu\n", text.size());
      return trace("ZARDB_FETCH: sqlvarn->sqldata+2 = %s\n", text.c_str());
    case SQL_TYPE_FLOAT:
      return trace("ZARDB_FETCH: sqlvarn->sqldata = %f\n",
                   static_cast<double>(static_cast<int8_t>(*column.sqldata)));
    case SQL_TYPE_INTEGER:
    case SQL_TYPE_NULLABLE_INTEGER:
    case SQL_TYPE_SMALLINT:
      return trace("ZARDB_FETCH: sqlvarn->sqldata = %zu\n", bits(column.sqldata));
    default: return;
  }
}

}  // namespace

std::string name_of(const sqlvar& column) {
  return std::string(terminated(column.sqlname).substr(0, column.sqlnamel));
}

void trace_fetch(const Trace& trace, const sqlvar& column, const HostVariable& variable) {
  trace("\nZARDB_FETCH: hv_p->host_variable = %zX\n", bits(variable.address()));
  trace("ZARDB_FETCH: sqlvarn->sqltype = %d\n", column.sqltype);
  trace("ZARDB_FETCH: sqlvarn->sqlnamevar = %s\n", name_of(column).c_str());
  if (column.sqltype == SQL_TYPE_DECIMAL) {
    return trace_decimal(trace, PackedColumn(column), variable.destination(column));
  }
  trace("ZARDB_FETCH: sqlvarn->sqlvlen.sqllen = %d\n", column.sqllen);
  trace_value(trace, column, variable.destination(column));
}

}  // namespace zar
