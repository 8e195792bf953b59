#include <cstdio>

#include "console/request.h"
#include "runtime/security_facility.h"
#include "zar/console.h"

namespace zar {
namespace {

using security::Access;

struct VerbAccess {
  std::string_view verb;
  Access access;
};

// clang-format off
constexpr VerbAccess kVerbs[] = {
    {"DEACTIVATE", Access::kControl}, {"ACTIVATE", Access::kControl},
    {"CHECKOUT",   Access::kControl}, {"CHECKIN",  Access::kControl},
    {"SCRATCH",    Access::kControl}, {"EXPIRE",   Access::kControl},
    {"EXTEND",     Access::kControl}, {"RETAIN",   Access::kControl},
    {"CLEAN",      Access::kControl}, {"ERASE",    Access::kControl},
    {"LIST",       Access::kRead},    {"SELECT",   Access::kRead},
    {"ALTER",      Access::kUpdate},
    {"CREATE",     Access::kCreate},  {"DEFINE",   Access::kCreate},
    {"DELETE",     Access::kDelete},  {"REMOVE",   Access::kDelete},
};
// clang-format on

// Any other verb, such as a vault command, is left to the facility to judge by its name.
Access access_for(std::string_view verb) {
  for (const VerbAccess& row : kVerbs) {
    if (verb.starts_with(row.verb)) return row.access;
  }
  return Access::kNone;
}

bool is_allowed(const Request& request) {
  const security::Verdict verdict = security::ask_facility(
      {request.user(), request.object(), request.verb(), access_for(request.verb())});
  if (verdict.granted()) return true;
  const bool failed = verdict.kind == security::Verdict::Kind::kFacilityFailed;
  // The facility's text may bring its own line end; a refusal is one line.
  std::string_view text =
      failed ? std::string_view("Access Denied, Security System Failure!") : verdict.message;
  while (text.ends_with('\n')) text.remove_suffix(1);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  return false;
}

}  // namespace
}  // namespace zar

int TAPE_ValidateSecurity(const KPDDAT* request) {
  return zar::serve_request([&] { return zar::is_allowed(zar::Request(*request)); });
}
