#pragma once

#include <cstdint>

#include "zar/feedback.h"

namespace zar {

// A library status: ZAR_SUCCESS, ZAR_WARNING, ZAR_ERROR, ZAR_INFO, ZAR_FATAL or ZAR_SEVERE.
using Status = uint32_t;

// A row of messages.def.
using MessageCode = uint32_t;

constexpr bool ok(Status status) { return status == ZAR_SUCCESS; }

constexpr Status status_of(MessageCode code) {
  switch (ZAR_SEVERITY(code)) {
    case ZAR_SEVERITY_WARNING: return ZAR_WARNING;
    case ZAR_SEVERITY_SUCCESS: return ZAR_SUCCESS;
    case ZAR_SEVERITY_ERROR: return ZAR_ERROR;
    case ZAR_SEVERITY_INFO: return ZAR_INFO;
    default: return ZAR_FATAL;
  }
}

}  // namespace zar

// Returns from the calling function with the status of `call`, unless that is success.
#define ZAR_TRY(call)                                                           \
  do {                                                                          \
    if (const ::zar::Status tried_ = (call); !::zar::ok(tried_)) return tried_; \
  } while (false)
