#pragma once

#include <string>
#include <string_view>

#include "runtime/status.h"
#include "zar/zarsecurity.h"

namespace zar::security {

// One user's access profile: what zarsecurity opens, checks and closes.
class Rights {
 public:
  explicit Rights(std::string_view user) : user_(user) {}

  const std::string& user() const { return user_; }

  // `question` is "VERB OBJECT" or "VERB OBJECT.FIELD". On success `fb.fdbk` is the answer, a
  // zarsecurity_answer; otherwise the question was not asked, and `fb` says why.
  Status check(feedback& fb, std::string_view question) const;

 private:
  std::string user_;
};

}  // namespace zar::security
