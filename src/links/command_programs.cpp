#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "db/keys.h"
#include "links/caller_text.h"
#include "runtime/program.h"
#include "support/guarded.h"
#include "support/installation.h"
#include "support/text.h"
#include "zar/qxr.h"

namespace zar::links {
namespace {

constexpr size_t kLongestDataSet = 79;
constexpr size_t kLongestJob = 8;
constexpr int32_t kDefaultDays = 30;

// One of the three calls, as its lines on standard error put things.
struct Call {
  const char* name;
  const char* word_for_tape;
};

constexpr Call kStatus = {"QXRtape_status", ""};
constexpr Call kCatalogue = {"QXRcat_tape", "tape volume"};
constexpr Call kClose = {"QXRclose_tape", "volser"};

// Anything else could add words to the command that qxtape is given.
bool is_serial(const char* volser) {
  const std::string_view text = at_most(volser, kSerialLength + 1);
  return text.size() == kSerialLength && std::ranges::all_of(text, is_alphanumeric);
}

bool fits(const char* text, size_t longest) {
  const size_t length = at_most(text, longest + 1).size();
  return length >= 1 && length <= longest;
}

int32_t no_root(const char* prefix) {
  std::fprintf(stderr, "%sError - QXRGLBL0000 not set.\n", prefix);
  return QXR_INTERNAL_ERROR;
}

std::string trouble_of(const ProgramResult& result) {
  using enum ProgramResult::Ending;
  if (result.ending == kKilled) return formatted("- program ended by signal %d", result.code);
  if (result.ending == kNotWaitedFor) return formatted("%d calling waitpid()", result.code);
  const bool no_process = result.code == EAGAIN || result.code == ENOMEM;
  return formatted("%d calling %s()", result.code, no_process ? "fork" : "execlp");
}

int32_t run(const Call& call, std::vector<std::string> command) {
  const ProgramResult result = run_program(std::move(command));
  if (result.ending == ProgramResult::Ending::kExited) return result.code;
  std::fprintf(stderr, "%s: Error %s.\n", call.name, trouble_of(result).c_str());
  return QXR_INTERNAL_ERROR;
}

std::string status_text(int32_t status, const std::string& tape) {
  switch (status) {
    case QXR_NOT_DEFINED: return tape + " is not defined.";
    case QXR_NOT_ACTIVE: return tape + " is not active.";
    case QXR_NOT_SCRATCH: return tape + " is not in scratch status.";
    case QXR_INTERNAL_ERROR: return "internal error.";
    case QXR_INVALID_ARGUMENT: return "invalid parameter(s) passed.";
    case QXR_NO_DATABASE: return "No connect authority or database not available.";
    case QXR_DATABASE_ERROR: return "database error";
    default: return formatted("return code not recognized(rc=%d)", status);
  }
}

int32_t run_if_usable(const Call& call, const char* volser, std::vector<std::string> command) {
  const int32_t status = QXRtape_status(volser);
  if (status == QXR_SUCCESS) return run(call, std::move(command));
  const std::string text = status_text(status, formatted("%s %s", call.word_for_tape, volser));
  std::fprintf(stderr, "%s: error : %s \n", call.name, text.c_str());
  return status;
}

}  // namespace
}  // namespace zar::links

using namespace zar;
using namespace zar::links;

int32_t QXRtape_status(const char* volser) {
  return guarded(QXR_INTERNAL_ERROR, [&]() -> int32_t {
    if (!is_serial(volser)) return QXR_INVALID_ARGUMENT;
    const auto program = installation_path("bin/qxstat");
    return program ? run(kStatus, {*program, volser}) : no_root("QXRtape_status: ");
  });
}

int32_t QXRcat_tape(const char* volser, const char* data_set, const char* job, const char* unit,
                    int32_t days) {
  return guarded(QXR_INTERNAL_ERROR, [&]() -> int32_t {
    const auto program = installation_path("bin/qxcat");
    if (!program) return no_root("");
    if (!is_serial(volser) || !fits(data_set, kLongestDataSet) ||
        (job && !fits(job, kLongestJob))) {
      return QXR_INVALID_ARGUMENT;
    }
    return run_if_usable(
        kCatalogue, volser,
        {*program, volser, data_set, job ? job : "unknown", unit ? unit : "(unknown)",
         std::to_string(days < 1 ? kDefaultDays : days)});
  });
}

int32_t QXRclose_tape(const char* volser) {
  return guarded(QXR_INTERNAL_ERROR, [&]() -> int32_t {
    const auto program = installation_path("tape/bin/qxtape");
    if (!program) return no_root("QXRclose_tape: ");
    if (!is_serial(volser)) return QXR_INVALID_ARGUMENT;
    return run_if_usable(kClose, volser,
                         {*program, "alter", "volset", formatted("fstvol=%s", volser),
                          "replace=(fmount=N,fopen=N)", "verify=n"});
  });
}
