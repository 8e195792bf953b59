#include "qx/media.h"

#include <span>
#include <string_view>

#include "support/text.h"

namespace zar {
namespace {

struct MediaType {
  int16_t number;
  std::string_view name;
};

// Catalogues store these numbers: add to them, but never change one.
constexpr MediaType kTapeTypes[] = {{5, "9TR"},   {8, "4MM"},   {9, "8MM"},   {38, "CART"},
                                    {40, "DLT"},  {51, "LTO1"}, {52, "LTO2"}, {53, "LTO3"},
                                    {54, "LTO4"}, {55, "LTO5"}, {56, "LTO6"}, {57, "LTO7"},
                                    {58, "LTO8"}, {59, "LTO9"}};

void write_name(char* buffer, std::string_view name) {
  assign_terminated({buffer, name.size() + 1}, name);
}

}  // namespace
}  // namespace zar

using namespace zar;

struct qx_media_class {
  std::span<const MediaType> types;
};

int TypeCheck(const char* class_name, const char* type_name, int16_t* class_number,
              int16_t* type_number) {
  if (text_of(class_name) != QX_TAPE_CLASS_NAME) return 1;
  *class_number = QX_TAPE_CLASS;
  return text_of(type_name).empty() ? 0 : NameToType(type_name, type_number);
}

int NameToType(const char* type_name, int16_t* type_number) {
  for (const MediaType& type : kTapeTypes) {
    if (type.name != text_of(type_name)) continue;
    *type_number = type.number;
    return 0;
  }
  return 1;
}

const qx_media_class* GetClassName(int class_number, char* name) {
  static constexpr qx_media_class kTape{kTapeTypes};
  if (class_number != QX_TAPE_CLASS) return nullptr;
  write_name(name, QX_TAPE_CLASS_NAME);
  return &kTape;
}

void GetTypeName(int type_number, char* name, const qx_media_class* media_class) {
  if (!media_class) return;
  for (const MediaType& type : media_class->types) {
    if (type.number == type_number) write_name(name, type.name);
  }
}
