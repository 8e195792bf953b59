#pragma once

#include "runtime/date/dates.h"

namespace zar {

// While one lives, the date converters use the site's format as it was when it was made, instead
// of reading the logical-name table for every date.
class SharedDates {
 public:
  SharedDates();
  SharedDates(const SharedDates&) = delete;
  ~SharedDates();

 private:
  Dates dates_;
  const Dates* outer_;
};

}  // namespace zar
