#pragma once

#include <string_view>

#include "update/qualifiers/field_values.h"
#include "update/qualifiers/table.h"
#include "update/session.h"

namespace zar::update {

// A qualifier's value as it was typed, and the column that it is for.
struct TypedValue {
  const Qualifier& qualifier;
  const Table& table;
  std::string_view prefix;  // "", "VERIFY." or "REPLACE."
  std::string_view text;

  const Column& column() const { return table[qualifier.column]; }
};

// Checks the value and puts it into `values`, or says into `fb` and on standard error why not.
Status convert(Session& session, feedback& fb, const TypedValue& typed, FieldValues& values);

}  // namespace zar::update
