#include <gtest/gtest.h>

#include "support/conversions.h"
#include "support/text.h"

namespace zar {
namespace {

std::string fill(std::string_view format, std::initializer_list<MessageArgument> arguments) {
  return fill_conversions(format, arguments);
}

TEST(Text, FieldsAreNeverReadOrWrittenBeyondTheirWidth) {
  struct {
    char field[4];
    char next = '!';
  } record;
  assign_padded(record.field, "ABCDEF");
  EXPECT_EQ(trimmed(record.field), "ABCD");
  assign_padded(record.field, "A B");
  EXPECT_EQ(terminated(record.field), "A B ");
  EXPECT_EQ(trimmed(record.field), "A B");
  EXPECT_EQ(first_word(record.field), "A");
  assign_terminated(record.field, "ABCDEF");
  EXPECT_EQ(terminated(record.field), "ABC");
  assign_padded(record.field, {});
  EXPECT_TRUE(is_blank(record.field));
  EXPECT_EQ(record.next, '!');
}

TEST(Conversions, TakeWidthsPrecisionsAndFields) {
  const char serial[8] = {'A', 'B', '1', ' ', ' ', ' ', ' ', ' '};
  EXPECT_EQ(fill("[%s] [%-4s] [%.2s] %c", {serial, "x", "long", 'Y'}), "[AB1] [x   ] [lo] Y");
  EXPECT_EQ(fill("%d %04d %3u %08X 100%%", {-7, -7, 5U, 0xBEEF}), "-7 -007   5 0000BEEF 100%");
}

TEST(Conversions, SurviveArgumentsThatDoNotMatch) {
  const char* none = nullptr;
  EXPECT_EQ(fill("<%s> <%s> <%d>", {none}), "<> <> <>");
  EXPECT_EQ(fill("%s %d", {12, "text"}), "12 text");
  EXPECT_EQ(fill("%s and %s", {"%s%n", "b"}), "%s%n and b");
}

}  // namespace
}  // namespace zar
