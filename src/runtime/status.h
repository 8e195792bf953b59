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
#define ZAR_TRY(call) ZAR_TRY_AS(ZAR_TRY_NAME(__COUNTER__), call)

// Each use has a variable of its own, since `call` may hold a lambda that uses ZAR_TRY too.
#define ZAR_TRY_NAME(number) ZAR_TRY_JOINED(number)
#define ZAR_TRY_JOINED(number) tried_##number
#define ZAR_TRY_AS(tried, call)                                              \
  do {                                                                       \
    if (const ::zar::Status tried = (call); !::zar::ok(tried)) return tried; \
  } while (false)
