#include "db/code_tables.h"

#include "qx/media.h"
#include "support/text.h"

namespace zar {

std::optional<int16_t> code_of_name(CodeTable table, std::string_view name) {
  for (size_t code = 0; code < table.size(); ++code) {
    if (trimmed(table[code]) == trimmed(name)) return static_cast<int16_t>(code);
  }
  return std::nullopt;
}

std::string device_class_name(int32_t device_class) {
  char name[QX_MEDIA_NAME_SIZE] = {};
  GetClassName(device_class, name);
  return std::string(trimmed(name));
}

std::string media_type_name(int32_t type, int32_t device_class) {
  char class_name[QX_MEDIA_NAME_SIZE] = {};
  char name[QX_MEDIA_NAME_SIZE] = {};
  if (const qx_media_class* known = GetClassName(device_class, class_name))
    GetTypeName(type, name, known);
  return std::string(trimmed(name));
}

std::string tape_media_name(int32_t type) { return media_type_name(type, QX_TAPE_CLASS); }

}  // namespace zar
