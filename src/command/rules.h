#pragma once

#include <algorithm>
#include <cstddef>

#include "zar/cld.h"

// Disallow rules, written as what they refuse and laid out as the parser's linked rows:
//
//   kRules<AtMostOne<"LIST", "RESET">, NotWith<"WORKSET", AnyOf<"TEST", "FORECAST">>>
namespace zar::cli {

struct RuleName {
  template <size_t Size>
  constexpr RuleName(const char (&name)[Size]) {
    static_assert(Size <= sizeof(cld_text));
    std::copy_n(name, Size, text);
  }

  cld_text text{};
};

template <RuleName... Names>
struct NameTable {
  constexpr NameTable() {
    size_t row = 0;
    for (const RuleName& name : {Names...}) std::ranges::copy(name.text, names[row++]);
  }

  cld_text names[sizeof...(Names)]{};
};

template <RuleName... Names>
inline constexpr NameTable<Names...> kNameTable;

template <cld_rule_kind Kind, RuleName... Names>
struct LastRow {
  static constexpr cld_rule_kind kKind = Kind;
  static constexpr cld_disallow kRow = {sizeof...(Names), kNameTable<Names...>.names};
};

template <cld_rule_kind Kind, RuleName Name, class Next>
struct ChainedRow {
  static constexpr cld_rule_kind kKind = Kind;
  static constexpr cld_disallow kRow = {1, kNameTable<Name>.names, Next::kKind, &Next::kRow};
};

template <RuleName... Names>
using AtMostOne = LastRow<CLD_AT_MOST_ONE, Names...>;

template <RuleName... Names>
using AnyOf = LastRow<CLD_ANY_OF, Names...>;

template <RuleName Name, class Condition>
using NotWith = ChainedRow<CLD_NOT_WITH, Name, Condition>;

template <RuleName First, RuleName... Others>
struct NoneOf : ChainedRow<CLD_NEITHER, First, NoneOf<Others...>> {};

template <RuleName Last>
struct NoneOf<Last> : LastRow<CLD_UNLESS, Last> {};

template <class... Rules>
inline constexpr const cld_dalist* kRules = nullptr;

template <class First, class... Others>
inline constexpr cld_dalist kRuleEntry = {First::kKind, &First::kRow, kRules<Others...>};

template <class First, class... Others>
inline constexpr const cld_dalist* kRules<First, Others...> = &kRuleEntry<First, Others...>;

}  // namespace zar::cli
