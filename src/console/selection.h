#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/dictionary.h"
#include "db/columns.h"
#include "db/host_variable.h"
#include "zar/kpddat.h"

namespace zar {

// A database table as the console shows it. The dictionary and the table's columns describe the
// same record.
struct ConsoleTable {
  std::string_view subject;  // as in "Volset Lookup Failed"
  const Table& table;
  Dictionary dictionary;
  std::span<const char* const> header;  // one name for each column of a report row
  std::string_view order_by;
};

// One more column for a selection, from the matching row of another table.
struct Join {
  std::string_view from;       // both tables
  std::string_view qualifier;  // what the selected table's columns begin with
  std::string_view condition;
  std::string_view column;
  HostVariable into;
  std::optional<std::string> no_row_line;  // in place of the usual failure line
};

// Carries out a selection as zar/console.h describes it, reading each row into `record`.
bool select_rows(KPDDAT& request, const ConsoleTable& shown, void* record,
                 const Join* join = nullptr);

}  // namespace zar
