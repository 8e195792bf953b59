#include "qx/media.h"

#include <gtest/gtest.h>

namespace zar::test {
namespace {

TEST(Media, TheNumbersThatCataloguesStoreKeepTheirNames) {
  const std::pair<const char*, int16_t> kStored[] = {
      {"9TR", 5}, {"4MM", 8}, {"8MM", 9}, {"CART", 38}, {"DLT", 40}, {"LTO1", 51}, {"LTO9", 59}};
  char name[QX_MEDIA_NAME_SIZE];
  const qx_media_class* tape = GetClassName(2, name);
  EXPECT_STREQ(name, "MT");
  for (const auto& [expected_name, expected_number] : kStored) {
    int16_t number = 0;
    EXPECT_EQ(NameToType(expected_name, &number), 0);
    EXPECT_EQ(number, expected_number);
    GetTypeName(expected_number, name, tape);
    EXPECT_STREQ(name, expected_name);
  }
}

TEST(Media, TypeCheckStoresOnlyWhatItKnows) {
  const struct {
    const char* class_name;
    const char* type_name;
    bool known;
    int16_t class_number;
    int16_t type_number;
  } kCases[] = {{"MT", "CART", true, 2, 38},
                {"MT", "", true, 2, -1},
                {"MT", "CAR", false, 2, -1},
                {"DISK", "CART", false, -1, -1}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(std::string(each.class_name) + " " + each.type_name);
    int16_t class_number = -1;
    int16_t type_number = -1;
    EXPECT_EQ(TypeCheck(each.class_name, each.type_name, &class_number, &type_number) == 0,
              each.known);
    EXPECT_EQ(class_number, each.class_number);
    EXPECT_EQ(type_number, each.type_number);
  }
}

TEST(Media, AnUnknownNumberWritesNoName) {
  char name[QX_MEDIA_NAME_SIZE];
  const qx_media_class* tape = GetClassName(QX_TAPE_CLASS, name);
  char kept[QX_MEDIA_NAME_SIZE] = "kept";
  EXPECT_EQ(GetClassName(0, kept), nullptr);
  GetTypeName(0, kept, tape);
  GetTypeName(38, kept, nullptr);
  EXPECT_STREQ(kept, "kept");
}

}  // namespace
}  // namespace zar::test
