#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Fixed-width text, and the few string tools that go with it. Letters are ASCII's, whatever
// locale the host program has set.
namespace zar {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(char c) { return is_upper(c) || is_lower(c); }
constexpr bool is_alphanumeric(char c) { return is_letter(c) || is_digit(c); }
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }
constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// A caller's C string; null is empty.
constexpr std::string_view text_of(const char* text) { return text ? text : ""; }

// A field, a string or a view as the functions below read it: never beyond its width, whether or
// not it is terminated. A bare pointer has no width and does not convert; see text_of.
using Field = std::span<const char>;

// The field up to its first NUL.
constexpr std::string_view terminated(Field field) {
  const std::string_view text(field.data(), field.size());
  return text.substr(0, text.find('\0'));
}

// The field up to its first NUL, less trailing blanks.
constexpr std::string_view trimmed(Field field) {
  const std::string_view text = terminated(field);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The field up to its first blank or NUL.
constexpr std::string_view first_word(Field field) {
  const std::string_view text = terminated(field);
  return text.substr(0, text.find(' '));
}

constexpr bool is_blank(Field field) { return trimmed(field).empty(); }

// Removes `prefix` from the front of `text`, if it is there.
constexpr bool take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Stores as much of `text` as fits and fills the rest with blanks. They may overlap.
void assign_padded(std::span<char> field, std::string_view text);

// Stores as much of `text` as leaves room for a NUL and fills the rest with NULs.
void assign_terminated(std::span<char> field, std::string_view text);

// `text` cut, or filled with blanks, to `width`.
std::string padded(std::string_view text, size_t width);

std::string upper(std::string_view text);
std::string lower(std::string_view text);

// `name` with all but letters, digits, '-' and '_' spelt %XX, so that as a file's name it can
// neither leave its folder nor pass for another.
std::string percent_encoded(std::string_view name);

constexpr bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, to_upper, to_upper);
}

// The number that `text` begins with, after any white space and sign, held to the range of the
// result; 0 when there is none.
int32_t leading_number(std::string_view text);

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace zar
