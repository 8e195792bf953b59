#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zar/cli.h"

namespace zar::cli {

enum class Presence { kTyped, kDefaulted, kNegated };
enum class ListKind { kNone, kComma, kPlus };

}  // namespace zar::cli

// One entry of the parse tree. `presence` and `list` are those of its first mention.
struct parse_key {
  std::string name;
  const parse_key* owner;
  zar::cli::Presence presence;
  zar::cli::ListKind list;
  std::vector<std::string> values;
};

namespace zar::cli {

// One mention of an entry in a command.
struct Mention {
  const parse_key* owner;
  std::string_view name;
  std::optional<std::string_view> value;
  Presence presence = Presence::kTyped;
  ListKind list = ListKind::kNone;
};

// The entries of a command, in the order of their first mention. They are few, however long the
// command: one for each row of its definition at most. Only `add` needs memory.
class ParseTree {
 public:
  // Gives the value to the entry of that name and owner, which is made if need be.
  const parse_key& add(const Mention& mention);

  // As cli_present looks a name up: a plain name is found under any owner. Null when absent.
  const parse_key* find(std::string_view name) const;

  // The entry that `owner` itself owns; with a null `owner`, the one that has none.
  const parse_key* find_owned(const parse_key* owner, std::string_view name) const;

  parse_key* root() { return keys_.empty() ? nullptr : &keys_.front(); }
  void clear() { keys_.clear(); }

 private:
  const parse_key* find_plain(std::string_view name) const;
  const parse_key* find_under(std::span<const std::string_view> owners,
                              std::string_view name) const;

  std::list<parse_key> keys_;
};

// The process's one tree, which the next parse replaces.
ParseTree& parse_tree();

}  // namespace zar::cli
