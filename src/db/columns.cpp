#include "db/columns.h"

#include "runtime/numbers.h"

namespace zar {

std::string_view Column::text(const void* record) const {
  return kind == ColumnKind::kVarchar ? first_word(bytes(record)) : trimmed(bytes(record));
}

void Column::set_text(void* record, std::string_view text) const {
  assign_padded(bytes(record), text);
}

int32_t Column::number(const void* record) const {
  return kind == ColumnKind::kInt16 ? load<int16_t>(bytes(record).data())
                                    : load<int32_t>(bytes(record).data());
}

void Column::set_number(void* record, int32_t number) const {
  if (kind == ColumnKind::kInt16) {
    store(bytes(record).data(), static_cast<int16_t>(number));
  } else {
    store(bytes(record).data(), number);
  }
}

}  // namespace zar
