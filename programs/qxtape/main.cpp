// The tape command: runs update commands against the catalogue of its installation.

#include <unistd.h>

#include <cstdio>
#include <span>
#include <string>

#include "help.h"
#include "host.h"
#include "qx/common.h"
#include "request.h"
#include "support/text.h"

namespace zar::qxtape {
namespace {

enum ExitStatus { kDone = 0, kNotDone = 1, kFailed = 2 };

ExitStatus exit_status(uint32_t status) {
  if (status == ZAR_SUCCESS) return kDone;
  return status == ZAR_WARNING || status == ZAR_INFO ? kNotDone : kFailed;
}

std::string command_line(std::span<char*> arguments) {
  std::string line;
  for (const char* argument : arguments) line.append(line.empty() ? "" : " ").append(argument);
  return line.empty() ? "MAINT" : line;
}

// Whose rights are checked. Only root may take another's.
std::optional<std::string> profile_for(const std::string& asked) {
  const std::string login(text_of(qx_set_user()));
  if (asked.empty() || asked == login) return login;
  if (geteuid() == 0) return asked;
  std::fputs("qxtape: only root may name another user as PROFILE.\n", stderr);
  return std::nullopt;
}

ExitStatus run(const Request& request) {
  const auto user = profile_for(request.profile);
  if (!user) return kFailed;
  void* session = nullptr;
  feedback fb{};
  const uint32_t opened =
      zarupdte(&session, &fb, ZARUPDTE_OPEN, request.test_mode, request.confirm, request.log,
               user->c_str(), request.date_format.c_str(), request.trace_mode.c_str());
  if (opened != ZAR_SUCCESS) return kFailed;
  const uint32_t status = zarupdte(&session, &fb, ZARUPDTE_PROCESS, request.command.c_str());
  zarupdte(&session, &fb, ZARUPDTE_CLOSE);
  return exit_status(status);
}

}  // namespace
}  // namespace zar::qxtape

int main(int argc, char** argv) {
  using namespace zar::qxtape;
  const std::string line = command_line(std::span(argv, argc).subspan(argc > 0 ? 1 : 0));
  if (line == "--help") {
    show_help();
    return kDone;
  }
  zar::locate_installation("tape/bin");
  const auto request = parse_request(line);
  return request ? run(*request) : kFailed;
}
