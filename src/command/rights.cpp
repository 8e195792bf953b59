#include "command/rights.h"

#include <cstdio>
#include <span>

#include "qx/common.h"
#include "runtime/messages.h"
#include "runtime/security_facility.h"
#include "support/command_text.h"

namespace zar::security {
namespace {

struct Verb {
  std::string_view word;  // a verb that begins with it counts as it
  Access access;
  std::string_view asked_as;  // when the verb is exactly `word`
};

// clang-format off
constexpr Verb kVerbs[] = {
    {"DEACTIVATE", Access::kControl},
    {"ACTIVATE",   Access::kControl},
    {"CHECKOUT",   Access::kControl},
    {"CHECKIN",    Access::kControl},
    {"SCRATCH",    Access::kControl},
    {"EXPIRE",     Access::kControl},
    {"EXTEND",     Access::kControl},
    {"RETAIN",     Access::kControl},
    {"CLEAN",      Access::kControl},
    {"LABEL",      Access::kControl},
    {"ERASE",      Access::kControl},
    {"INIT",       Access::kControl},
    {"SHOW",       Access::kRead,   "LIST"},
    {"LIST",       Access::kRead},
    {"UPDATE",     Access::kUpdate, "ALTER"},
    {"ALTER",      Access::kUpdate},
    {"SET",        Access::kUpdate},
    {"CREATE",     Access::kCreate},
    {"DEFINE",     Access::kCreate},
    {"ADD",        Access::kCreate, "DEFINE"},
    {"DELETE",     Access::kDelete},
    {"REMOVE",     Access::kDelete},
};
// clang-format on

const Verb* find_verb(std::string_view typed) {
  for (const Verb& verb : kVerbs) {
    if (typed.starts_with(verb.word)) return &verb;
  }
  return nullptr;
}

std::string_view entity_of(const Verb& verb, std::span<const std::string_view> words) {
  if (words.size() > 2 && QXgetenv("QX_ZAR_SECCOL")) return words[2];
  return words[0] == verb.word && !verb.asked_as.empty() ? verb.asked_as : words[0];
}

}  // namespace

Status Rights::check(feedback& fb, std::string_view question) const {
  const auto words = words_of(question, " .\n");
  if (words.empty()) return set_outcome(fb, ZAR_FATAL, ZAR_SEC_INCOMPLETE_CHECK);
  const Verb* verb = find_verb(words[0]);
  if (!verb) return set_outcome(fb, ZAR_ERROR, ZAR_SEC_UNKNOWN_VERB, {words[0]});
  if (words.size() < 2) return set_outcome(fb, ZAR_FATAL, ZAR_SEC_INCOMPLETE_CHECK);

  const Verdict verdict = ask_facility({user_, words[1], entity_of(*verb, words), verb->access});
  std::fputs(verdict.message.c_str(), stderr);
  set_outcome(fb, ZAR_SUCCESS, ZAR_SEC_DONE);
  fb.fdbk = verdict.granted() ? ZARSECURITY_GRANTED : ZARSECURITY_REFUSED;
  return ZAR_SUCCESS;
}

}  // namespace zar::security
