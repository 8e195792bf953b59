#include "command/keywords.h"

#include "command/lookup.h"
#include "support/text.h"

namespace zar::cli {
namespace {

// A list may be among its own value lists, and then only this stops the recursion.
constexpr int kDeepestNesting = 32;

// A row of a definition, and the place in the tree for what is typed of it.
struct Keyword {
  std::string_view name() const { return terminated(row.name); }
  bool has(cld_flag flag) const { return (row.flags & flag) != 0; }
  bool negated_by(Rest value) const { return has(CLD_NEGATABLE) && value == "N"; }
  Rest default_value() const { return default_text(list.defaults, row.idx); }

  const parse_key& enter(Rest value, Presence presence = Presence::kTyped) const {
    return parse_tree().add({owner, name(), value, presence, list_kind});
  }

  const cld_kwdesc& list;
  const cld_kw& row;
  const parse_key* owner = nullptr;
  ListKind list_kind = ListKind::kNone;
  int depth = 0;
};

void enter_values(Keyword keyword, std::string_view text);

void enter_default(const Keyword& keyword) {
  if (keyword.negated_by(keyword.default_value())) {
    keyword.enter(std::nullopt, Presence::kNegated);
  } else {
    keyword.enter(keyword.default_value(), Presence::kDefaulted);
  }
}

// VERIFY=(VOLSER=B) gives VERIFY the value "VOLSER=B", and under it an entry VOLSER of value B.
void enter_nested(const Keyword& outer, Keyword inner, std::string_view typed) {
  if (outer.depth == kDeepestNesting) throw Refusal(CLI_TOO_LONG, outer.name());
  const std::string value = inner.row.type == CLD_UPPER_CASE ? upper(typed) : std::string(typed);
  inner.owner = &outer.enter(std::string(inner.name()) + '=' + value);
  inner.depth = outer.depth + 1;
  enter_values(inner, value);
}

void enter_keyword_value(const Keyword& outer, std::string_view value) {
  const auto [word, subvalue] = split(value, '=');
  const cld_kwdesc* list = value_list(outer.list, outer.row);
  const cld_kw* row = find_keyword(list, word);
  if (!row) throw Refusal(CLI_INVALID_KEYWORD, word);

  const Keyword inner{*list, *row, outer.owner, outer.list_kind};
  if (subvalue) {
    enter_nested(outer, inner, *subvalue);
  } else if (inner.has(CLD_REQUIRED)) {
    throw Refusal(CLI_VALUE_REQUIRED, inner.name());
  } else if (inner.has(CLD_DEFAULT)) {
    enter_default(inner);
  } else {
    outer.enter(word);
  }
}

void enter_value(const Keyword& keyword, std::string_view value) {
  switch (keyword.row.type) {
    case CLD_NUMERIC:
      require_number(value, keyword.name());
      keyword.enter(value);
      break;
    case CLD_KEYWORD: enter_keyword_value(keyword, value); break;
    case CLD_NO_VALUE: throw Refusal(CLI_NO_VALUE_ALLOWED, keyword.name());
    case CLD_UPPER_CASE: keyword.enter(upper(value)); break;
    default:
      if (keyword.negated_by(value)) {
        keyword.enter(std::nullopt, Presence::kNegated);
      } else {
        keyword.enter(value);
      }
  }
}

ValueList values_in(const Keyword& keyword, std::string_view text) {
  if (!text.starts_with('(')) return {{unquoted(text, keyword.row.type, keyword.name())}};
  if (!keyword.has(CLD_LIST)) throw Refusal(CLI_NO_LIST_ALLOWED, text);
  const auto [inside, after] = split(text, ')');
  if (!after) throw Refusal(CLI_MISSING_PAREN, text);
  return split_list(inside.substr(1));
}

void enter_values(Keyword keyword, std::string_view text) {
  const ValueList values = values_in(keyword, text);
  keyword.list_kind = values.kind;
  for (const std::string_view value : values.items) enter_value(keyword, value);
  // Passed over, the end of VERIFY=(A=1),B=2 would be a condition that is never tested.
  const Rest after = text.starts_with('(') ? split(text, ')').rest : std::nullopt;
  if (after && !after->empty()) throw Refusal(CLI_UNKNOWN_PARAMETER, *after);
}

void enter_item(const Keyword& keyword, Rest value) {
  if (keyword.negated_by(value)) {
    keyword.enter(std::nullopt, Presence::kNegated);
  } else if (value) {
    if (keyword.row.type == CLD_NO_VALUE) throw Refusal(CLI_NO_VALUE_ALLOWED, keyword.name());
    enter_values(keyword, *value);
  } else if (keyword.has(CLD_DEFAULT)) {
    keyword.enter(keyword.default_value(), Presence::kDefaulted);
  } else if (keyword.has(CLD_REQUIRED)) {
    throw Refusal(CLI_VALUE_REQUIRED, keyword.name());
  } else {
    keyword.enter(std::nullopt);
  }
}

}  // namespace

Rest enter_keywords(const parse_key& parameter, const cld_kwdesc& qualifiers,
                    std::string_view text) {
  for (int taken = 1;; ++taken) {
    const auto [item, rest] = split(text, ' ');
    const auto [word, value] = split(item, '=');
    const cld_kw* row = find_keyword(&qualifiers, word);
    if (!row && value) throw Refusal(CLI_INVALID_KEYWORD, word);
    if (!row) return text;
    enter_item({qualifiers, *row, &parameter}, value);
    if (!rest || taken == qualifiers.nrows) return rest;
    text = *rest;
  }
}

void enter_absent_keywords(const cld_kwdesc* list) {
  for (int row = 0; list && row < list->nrows; ++row) {
    const Keyword keyword{*list, list->rows[row]};
    if (parse_tree().find(keyword.name())) continue;
    if (keyword.has(CLD_DEFAULT)) {
      enter_default(keyword);
    } else {
      keyword.enter(std::nullopt);
    }
  }
}

}  // namespace zar::cli
