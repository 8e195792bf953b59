#include "command/disallows.h"

#include <optional>
#include <string_view>

#include "command/syntax.h"
#include "support/text.h"

namespace zar::cli {
namespace {

constexpr std::string_view kNegation = "NO";

const parse_key* entry_for(std::string_view name) {
  if (const parse_key* key = parse_tree().find(name)) return key;
  if (!name.starts_with(kNegation)) return nullptr;
  const parse_key* key = parse_tree().find(name.substr(kNegation.size()));
  return key && key->presence == Presence::kNegated ? key : nullptr;
}

// The name at which the row holds, if it does.
std::optional<std::string_view> offender(uint32_t kind, const cld_disallow& row) {
  const auto chained = row.chain_kind != 0 ? offender(row.chain_kind, *row.chain) : std::nullopt;
  if (chained && kind == CLD_ANY_OF) return chained;

  int present = 0;
  for (int place = 0; place < row.n; ++place) {
    const std::string_view name = terminated(row.names[place]);
    const parse_key* key = entry_for(name);
    const bool typed = key && key->presence != Presence::kDefaulted;
    bool holds = false;
    switch (kind) {
      case CLD_AT_MOST_ONE:
      case CLD_NOT_WITH: holds = key && (++present == 2 || chained); break;
      case CLD_UNLESS: holds = !typed; break;
      case CLD_ANY_OF: holds = key != nullptr; break;
      case CLD_NEITHER: holds = !typed && chained; break;
    }
    if (holds) return name;
  }
  return std::nullopt;
}

}  // namespace

void check_disallows(const cld_dalist* rules) {
  for (const cld_dalist* rule = rules; rule; rule = rule->next) {
    if (const auto name = offender(rule->kind, *rule->row)) throw Refusal(CLI_DISALLOWED, *name);
  }
}

}  // namespace zar::cli
