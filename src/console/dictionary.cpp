#include "console/dictionary.h"

#include "console/converters.h"

namespace zar {

const coldef* find_column(Dictionary dictionary, std::string_view name) {
  for (const coldef* column : dictionary) {
    if (column->name == name) return column;
  }
  return nullptr;
}

bool is_number(const coldef& column) { return column.fromconv == fromdecimal; }

bool is_text(const coldef& column) {
  return column.fromconv == fromchar || column.fromconv == fromupper;
}

}  // namespace zar

// The record positions are compiled in, so a host that forgets this call still reads true values.
void TABLE_Init(void) {}
