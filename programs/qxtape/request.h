#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zar/zarupdte.h"

namespace zar::qxtape {

// An update session and what to run in it.
struct Request {
  bool test_mode = false;
  bool confirm = false;
  char log = ZARUPDTE_LOG_ALL;
  std::string profile;  // empty for the login user
  std::string date_format;
  std::string trace_mode;
  std::string command;  // empty for the interactive loop
};

// Nothing, with the reason on standard error, unless `typed` is MAINT or an update command.
std::optional<Request> parse_request(std::string_view typed);

}  // namespace zar::qxtape
