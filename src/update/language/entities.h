#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/status.h"

namespace zar::update {

// A qualifier that has only the default of its definition counts as absent.
enum class Presence { kAbsent, kGiven, kNegated };

struct Entity {
  Presence presence = Presence::kAbsent;
  std::vector<std::string> values;  // without their quotes
};

// The qualifiers of the command last parsed, or the fields inside its VERIFY or REPLACE.
class Entities {
 public:
  // `group` is "VERIFY", "REPLACE", or empty for the command's own qualifiers, which are never
  // taken from inside a group. A value that is too long is reported into `fb`.
  Status collect(feedback& fb, std::string_view verb, std::string_view group = "");

  const Entity& operator[](std::string_view name) const;

  // Takes the entity out, for a caller that converts its values itself.
  Entity extract(std::string_view name);

  // What a message puts before an entity's name.
  std::string_view prefix() const { return prefix_; }

 private:
  Status collect_one(feedback& fb, const std::string& owner, std::string_view name);

  std::string prefix_;
  std::map<std::string_view, Entity> typed_;
  Entity absent_;
};

// The first value of an entry of the parse tree; empty when it has none.
std::string first_value(const std::string& path);

}  // namespace zar::update
