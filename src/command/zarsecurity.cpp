#include "zar/zarsecurity.h"

#include <cstdio>

#include "command/rights.h"
#include "runtime/messages.h"
#include "runtime/security_facility.h"
#include "support/guarded.h"

namespace zar::security {
namespace {

constexpr int32_t kAllowed = 0;
constexpr int32_t kDenied = 1;

struct sec_profile {
  explicit sec_profile(std::string_view user) : rights(user) {}

  const sec_profile* self = this;
  Rights rights;
};

sec_profile* profile_at(void* handle) {
  auto* profile = static_cast<sec_profile*>(handle);
  return profile && profile->self == profile ? profile : nullptr;
}

void release(void*& handle) {
  delete profile_at(handle);
  handle = nullptr;
}

Status inv_func(feedback& fb) { return set_outcome(fb, ZAR_ERROR, ZAR_SEC_INVALID_REQUEST); }

// Should there be no memory, the handle must not go on answering for the user before.
Status open_profile(void*& handle, std::string_view user) {
  const sec_profile* open = profile_at(handle);
  if (open && open->rights.user() == user) return ZAR_SUCCESS;
  release(handle);
  handle = new sec_profile(user);
  return ZAR_SUCCESS;
}

Status grant_deny(void* handle, feedback& fb, std::string_view question) {
  const sec_profile* profile = profile_at(handle);
  if (!profile) return set_outcome(fb, ZAR_ERROR, ZAR_SEC_INCOMPLETE_CHECK);
  return profile->rights.check(fb, question);
}

Status close_profile(void*& handle, feedback& fb) {
  if (!profile_at(handle)) return inv_func(fb);
  release(handle);
  return ZAR_SUCCESS;
}

Access file_access(uint32_t code) {
  switch (code) {
    case HDR1_READ: return Access::kRead;
    case HDR1_CREATE: return Access::kCreate;
    case HDR1_WRITE:
    case HDR1_REWRITE: return Access::kUpdate;
    default: return Access::kNone;
  }
}

}  // namespace
}  // namespace zar::security

using namespace zar;
using namespace zar::security;

uint32_t zarsecurity(void** profile, feedback* fb, int32_t function, const char* argument) {
  set_outcome(*fb, ZAR_SUCCESS, ZAR_SEC_DONE);
  const auto no_memory = [&] { return set_outcome(*fb, ZAR_FATAL, ZAR_SEC_NO_MEMORY); };
  return guarded(no_memory, [&] {
    switch (function) {
      case ZARSECURITY_OPEN: return open_profile(*profile, text_of(argument));
      case ZARSECURITY_CHECK: return grant_deny(*profile, *fb, text_of(argument));
      case ZARSECURITY_CLOSE: return close_profile(*profile, *fb);
      default: return inv_func(*fb);
    }
  });
}

int32_t hdr1_sec(const char* file_name, const char* user, uint32_t access) {
  return guarded(kDenied, [&] {
    const Verdict verdict =
        ask_facility({text_of(user), "FILE", text_of(file_name), file_access(access)});
    if (verdict.granted()) return kAllowed;
    std::fputs(verdict.message.c_str(), stderr);
    return kDenied;
  });
}
