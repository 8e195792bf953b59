#include <algorithm>
#include <cstring>

#include "console/converter_tools.h"
#include "console/converters.h"
#include "db/sql.h"
#include "runtime/numbers.h"
#include "support/guarded.h"

namespace zar {
namespace {

int put_unless_zero(char* out, int32_t number) {
  return number == 0 ? put_text(out, "") : put_number(out, number);
}

int put_pattern(char* out, std::string_view text) {
  std::string literal = sql_literal(text);
  std::ranges::replace(literal, '*', '%');
  std::ranges::replace(literal, '?', '_');
  put_text(out, literal);
  return has_wildcard(text) ? 1 : 0;
}

bool is_digit_or_blank(char c) { return is_digit(c) || c == ' '; }

int begins_with_one_of(std::string_view letters, const char* text) {
  return valid_if(letters.find(to_upper(text[0])) != std::string_view::npos);
}

}  // namespace

int tochar(char* out, const void* field, int len) {
  const char* text = static_cast<const char*>(field);
  return put_text(out, {text, strnlen(text, len)});
}

int toblanks(char* out, const void* /*field*/, int len) {
  *std::fill_n(out, len, ' ') = '\0';
  return 0;
}

int toshort(char* out, const void* field, int /*len*/) {
  return put_unless_zero(out, load<int16_t>(field));
}

int tolong(char* out, const void* field, int /*len*/) {
  return put_unless_zero(out, load<int32_t>(field));
}

int touic(char* out, const void* field, int /*len*/) {
  return put_number(out, load<int32_t>(field));
}

int fromchar(char* text, char* out, int len) {
  return guarded([&] { return put_number(out, 0); },
                 [&] { return put_pattern(out, first_characters(text, len)); });
}

int fromupper(char* text, char* out, int len) {
  const int result = fromchar(text, out, len);
  std::transform(out, out + std::strlen(out), out, to_upper);
  return result;
}

int fromdecimal(char* text, char* out, int /*len*/) {
  const std::string_view number = text;
  const std::string_view digits = number.substr(number.starts_with('-') ? 1 : 0);
  put_text(out, std::ranges::all_of(digits, is_digit_or_blank) ? number : "0");
  return has_wildcard(number) ? 1 : 0;
}

int nullval(char* text, int len) { return valid_if(std::ssize(text_of(text)) <= len); }

int alphanum(char* text, int len) {
  return valid_if(std::ranges::all_of(first_characters(text, len), [](char c) {
    return is_alphanumeric(c) || c == ' ' || c == '?' || c == '*';
  }));
}

int decimal(char* text, int len) {
  return valid_if(std::ranges::all_of(first_characters(text, len), is_digit_or_blank));
}

int accval(char* text, int /*len*/) { return begins_with_one_of("AIOR", text); }

int aori(char* text, int /*len*/) { return begins_with_one_of("AI", text); }

int LWDval(char* text, int /*len*/) { return begins_with_one_of("LWD", text); }

int yesorno(char* text, int /*len*/) {
  for (char* c = text; is_letter(*c); ++c) *c = to_upper(*c);
  return valid_if(text_of("YES").starts_with(text) || text_of("NO").starts_with(text));
}

}  // namespace zar
