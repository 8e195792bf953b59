#pragma once

#include <span>
#include <string_view>

#include "runtime/status.h"

namespace zar::update {

enum class Conversion {
  kText,
  kNumber,
  kAuditCode,
  kDays,
  kDate,
  kTime,
  kYesNo,
  kServiceState,
  kAccessKind,
  kLabelType,
  kRecordFormat,
  kOperatingSystem,
  kMedia,
  kDeviceType,
  kSerial,
  kFormerSerial,
  kFileName,
  kProtection,
};

// A qualifier that gives the value of a column, in whichever tables have that column. One row
// serves it alone, inside VERIFY and inside REPLACE. A message that it does not have is 0.
struct Qualifier {
  std::string_view name;
  std::string_view column;
  Conversion conversion;
  MessageCode no_value;
  MessageCode invalid;
  MessageCode other;  // too large or the wrong length; for a type, the warning about its old name
  MessageCode missing;
};

// In the order in which they are converted and their faults reported.
std::span<const Qualifier> qualifiers();

}  // namespace zar::update
