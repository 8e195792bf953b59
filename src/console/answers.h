#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <vector>

#include "console/dictionary.h"
#include "console/shared_dates.h"
#include "zar/kpddat.h"

// The two ways that a table's record reaches the console.
namespace zar {

// Replaces the request's columns, and `ncols`, by the record's. A text is cut to its display length
// and loses its trailing blanks; a number is never cut.
void _DBtoKPD(KPDDAT& request, Dictionary dictionary, const void* record);

// Writes records to an output handle as report rows, whose texts keep their trailing blanks.
// Each call answers whether it wrote.
class RowWriter {
 public:
  RowWriter(FILE* handle, Dictionary dictionary);

  [[nodiscard]] bool write_header(std::span<const char* const> names) const;
  [[nodiscard]] bool write(const void* record);

  // Until this has answered true, rows may still be lost.
  [[nodiscard]] bool flush() const { return std::fflush(handle_) == 0; }

 private:
  FILE* handle_;
  Dictionary dictionary_;
  SharedDates dates_;
  std::vector<std::array<char, COLDEF_TEXT_SIZE>> buffers_;
  std::vector<const char*> texts_;
};

}  // namespace zar
