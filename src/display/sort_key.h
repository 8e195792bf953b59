#pragma once

#include <span>
#include <string>
#include <string_view>

#include "zar/zarsort.h"

namespace zar {

// Builds a record's key in a form that compares byte by byte, whatever the types and directions
// of its fields.
class SortKey {
 public:
  explicit SortKey(std::span<const vaxkey_p> fields);

  size_t length() const { return length_; }

  // `key` has room for length() bytes.
  void build(std::string_view record, char* key) const;

 private:
  std::span<const vaxkey_p> fields_;
  size_t length_ = 0;
};

}  // namespace zar
