#include "update/language/entities.h"

#include <utility>

#include "command/descriptors.h"
#include "runtime/messages.h"
#include "update/language/definition.h"
#include "update/qualifiers/table.h"

namespace zar::update {
namespace {

constexpr size_t kLongestValue = 132;
constexpr std::string_view kOtherQualifiers[] = {"CONFIRM", "DETAIL", "LOG", "REPLACE", "VERIFY"};

Presence clp_is_entity_present(const std::string& path) {
  const str_dsc name = cli::describe(path);
  switch (cli_present(&name)) {
    case CLI_PRESENT: return Presence::kGiven;
    case CLI_NEGATED: return Presence::kNegated;
    default: return Presence::kAbsent;
  }
}

std::string_view unquoted(std::string_view value) {
  if (!value.starts_with('"')) return value;
  return value.size() < 2 ? "" : value.substr(1, value.size() - 2);
}

Status clp_get_values(feedback& fb, const std::string& path, std::vector<std::string>& values) {
  const str_dsc name = cli::describe(path);
  char buffer[kLongestValue + 1];
  const str_dsc value = cli::describe(buffer);
  uint16_t length = 0;
  for (int32_t result = 0; (result = cli_get_value(&name, &value, &length)) != CLI_ABSENT;) {
    if (result == CLI_TOO_LONG) return report(fb, ZAR_UPD_VALUE_TOO_LONG);
    values.emplace_back(unquoted({buffer, length}));
  }
  return ZAR_SUCCESS;
}

}  // namespace

// A name alone would be found under any owner, so each is asked for by its whole path.
Status Entities::collect(feedback& fb, std::string_view verb, std::string_view group) {
  prefix_ = group.empty() ? "" : std::string(group) + '.';
  const std::string owner = object_parameter(verb) + '.' + prefix_;
  for (const Qualifier& qualifier : qualifiers()) ZAR_TRY(collect_one(fb, owner, qualifier.name));
  for (const std::string_view name : kOtherQualifiers) ZAR_TRY(collect_one(fb, owner, name));
  return ZAR_SUCCESS;
}

Status Entities::collect_one(feedback& fb, const std::string& owner, std::string_view name) {
  const std::string path = owner + std::string(name);
  const Presence presence = clp_is_entity_present(path);
  if (presence == Presence::kAbsent) return ZAR_SUCCESS;
  Entity& entity = typed_[name] = {presence};
  ZAR_TRY(clp_get_values(fb, path, entity.values));
  // The parser keeps the negation of "VERIFY=N VERIFY=(...)", which would skip the comparison.
  if (!entity.values.empty()) entity.presence = Presence::kGiven;
  return ZAR_SUCCESS;
}

const Entity& Entities::operator[](std::string_view name) const {
  const auto found = typed_.find(name);
  return found == typed_.end() ? absent_ : found->second;
}

Entity Entities::extract(std::string_view name) {
  auto node = typed_.extract(name);
  return node ? std::move(node.mapped()) : Entity{};
}

std::string first_value(const std::string& path) {
  std::vector<std::string> values;
  feedback ignored{};
  return ok(clp_get_values(ignored, path, values)) && !values.empty() ? values.front() : "";
}

}  // namespace zar::update
