#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zar {

// Owns a file descriptor. A call that fails leaves the reason in errno.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor() { close(); }

  // As open(2); child programs do not inherit the result.
  static Descriptor open(const std::string& path, int flags, unsigned mode = 0);

  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }

  [[nodiscard]] bool write_all(std::string_view bytes) const;
  std::optional<std::string> read_to_end() const;
  bool close();

 private:
  int number_ = -1;
};

// The whole file, or nothing with the reason in errno.
std::optional<std::string> read_file(const std::string& path);

}  // namespace zar
