#include "command/synonyms.h"

#include <algorithm>

#include "command/syntax.h"

namespace zar::cli {
namespace {

enum ObjectWord { kKept, kDropped };

struct Synonym {
  std::string_view verb;
  std::string_view object;  // empty for any, or none
  std::string_view replacement;
  ObjectWord object_word;
};

// clang-format off
constexpr Synonym verb_synonyms[] = {
    {"ALTER",  "OPTIONS", "SET",           kKept},
    {"ALTER",  "VCD",     "ALTER",         kKept},
    {"ALTER",  "",        "UPDATE",        kKept},
    {"DEFINE", "VCD",     "DEFINE",        kKept},
    {"DEFINE", "",        "ADD",           kKept},
    {"DELETE", "VCD",     "DELT",          kKept},
    {"LIST",   "VCD",     "LIST",          kKept},
    {"LIST",   "",        "SHOW",          kKept},
    {"REPORT", "FILE",    "FILE_REPORT",   kDropped},
    {"REPORT", "VOLUME",  "INV_REPORT",    kDropped},
    {"REPORT", "VOLSET",  "VOLSET_REPORT", kDropped},
};
// clang-format on

bool applies(const Synonym& row, std::string_view verb, std::string_view object) {
  if (row.verb != verb) return false;
  return row.object.empty() || (!object.empty() && row.object.starts_with(object));
}

}  // namespace

std::string apply_synonym(std::string_view line) {
  const auto same_letter = [&](const Synonym& row) { return line.starts_with(row.verb.front()); };
  if (std::ranges::none_of(verb_synonyms, same_letter)) return std::string(line);

  const auto [verb, rest] = split(line, ' ');
  const std::string_view object = split(rest.value_or(""), ' ').head;
  for (const Synonym& row : verb_synonyms) {
    if (!applies(row, verb, object)) continue;
    const size_t replaced = verb.size() + (row.object_word == kDropped ? 1 + object.size() : 0);
    return std::string(row.replacement).append(line.substr(replaced));
  }
  return std::string(line);
}

}  // namespace zar::cli
