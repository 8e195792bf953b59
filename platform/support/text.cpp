#include "support/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

namespace zar {
namespace {

void assign_filled(std::span<char> field, std::string_view text, char fill) {
  std::string::traits_type::move(field.data(), text.data(), text.size());
  std::ranges::fill(field.subspan(text.size()), fill);
}

std::string translated(std::string_view text, char (*translate)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), translate);
  return result;
}

}  // namespace

void assign_padded(std::span<char> field, std::string_view text) {
  assign_filled(field, text.substr(0, field.size()), ' ');
}

void assign_terminated(std::span<char> field, std::string_view text) {
  if (!field.empty()) assign_filled(field, text.substr(0, field.size() - 1), '\0');
}

std::string padded(std::string_view text, size_t width) {
  std::string result(text);
  result.resize(width, ' ');
  return result;
}

std::string upper(std::string_view text) { return translated(text, to_upper); }

std::string lower(std::string_view text) { return translated(text, to_lower); }

std::string percent_encoded(std::string_view name) {
  std::string encoded;
  for (const char c : name) {
    const bool plain = is_alphanumeric(c) || c == '-' || c == '_';
    encoded += plain ? std::string(1, c) : formatted("%%%02X", static_cast<unsigned char>(c));
  }
  return encoded;
}

int32_t leading_number(std::string_view text) {
  using Limits = std::numeric_limits<int32_t>;
  const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

std::string formatted(const char* format, ...) {
  char* text = nullptr;
  va_list arguments;
  va_start(arguments, format);
  const int length = vasprintf(&text, format, arguments);
  va_end(arguments);
  if (length < 0) throw std::bad_alloc();
  const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
  return {text, static_cast<size_t>(length)};
}

}  // namespace zar
