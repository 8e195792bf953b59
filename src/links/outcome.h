#pragma once

#include "runtime/messages.h"

namespace zar::links {

// As set_outcome, but the links' callers get their failure texts terminated.
inline Status fail(feedback& fb, Status status, MessageCode code, MessageArguments arguments = {}) {
  set_outcome(fb, status, code, arguments);
  assign_terminated(fb.msg, trimmed(fb.msg));
  return status;
}

}  // namespace zar::links
