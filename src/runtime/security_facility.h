#pragma once

#include <string>
#include <string_view>

// The one way to the security facility.
namespace zar::security {

enum class Access { kNone, kRead, kUpdate, kCreate, kDelete, kControl };

struct Question {
  std::string_view user;
  std::string_view object;  // the class is "QX-TAPE-" and this
  std::string_view entity;
  Access access;
};

struct Verdict {
  enum class Kind { kGranted, kRefused, kFacilityFailed };

  bool granted() const { return kind == Kind::kGranted; }

  Kind kind;
  std::string message;  // for the user; may be empty
};

// A name that does not fit the request is refused unasked: cut, it might be someone else's.
Verdict ask_facility(const Question& question);

}  // namespace zar::security
