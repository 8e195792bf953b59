#pragma once

#include <cstdio>
#include <string>

#include "support/text.h"
#include "zar/apimsgc.h"
#include "zar/qxr.h"

namespace zar {

// Tells of a failed catalogue request on standard error, and gives its exit code.
inline qxr_code catalogue_failure(const char* program, uint32_t code, Field text) {
  std::fprintf(stderr, "%s: %s\n", program, std::string(trimmed(text)).c_str());
  const bool unreachable = code == ZAR_DB_CONNECT_REFUSED || code == ZAR_DB_UNAVAILABLE;
  return unreachable ? QXR_NO_DATABASE : QXR_DATABASE_ERROR;
}

}  // namespace zar
