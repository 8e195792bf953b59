#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "support/text.h"

namespace zar {

template <class T>
concept Countable = std::integral<T> || std::is_enum_v<T>;

// One value for a catalogue text. It borrows a text that it is given.
class MessageArgument {
 public:
  // An argument as C callers pass it: only the conversion says whether it is an address.
  struct Word {
    uintptr_t bits;
  };
  using Value = std::variant<std::string_view, int64_t, Word>;

  MessageArgument(Word word) : value_(word) {}
  MessageArgument(std::string_view text) : value_(text) {}
  MessageArgument(const std::string& text) : value_(std::string_view(text)) {}
  MessageArgument(const char& letter) : value_(std::string_view(&letter, 1)) {}

  // An array is a fixed-width field, shown without its padding.
  template <std::convertible_to<const char*> T>
  MessageArgument(const T& text) {
    if constexpr (std::is_array_v<T>) {
      value_ = trimmed(text);
    } else {
      value_ = text_of(text);
    }
  }

  template <Countable T>
  MessageArgument(T number) : value_(static_cast<int64_t>(number)) {}

  const Value& value() const { return value_; }

 private:
  Value value_;
};

// `format` with its conversions filled from `arguments`, in order. A conversion that has no
// argument is left empty, and an argument's own text is never searched for conversions.
std::string fill_conversions(std::string_view format, std::span<const MessageArgument> arguments);

}  // namespace zar
