#include "command/tree.h"

#include <algorithm>

namespace zar::cli {
namespace {

constexpr size_t kMostParts = 8;

auto is_entry(const parse_key* owner, std::string_view name) {
  return [=](const parse_key& key) { return key.owner == owner && key.name == name; };
}

// The outermost of `owners`, when they are the nearest owners of `key`.
const parse_key* climb(const parse_key* key, std::span<const std::string_view> owners) {
  for (auto name = owners.rbegin(); name != owners.rend(); ++name) {
    key = key->owner;
    if (!key || key->name != *name) return nullptr;
  }
  return key;
}

}  // namespace

const parse_key& ParseTree::add(const Mention& mention) {
  const auto found = std::ranges::find_if(keys_, is_entry(mention.owner, mention.name));
  parse_key& key = found != keys_.end()
                       ? *found
                       : keys_.emplace_back(parse_key{std::string(mention.name), mention.owner,
                                                      mention.presence, mention.list});
  if (mention.value) key.values.emplace_back(*mention.value);
  return key;
}

const parse_key* ParseTree::find(std::string_view name) const {
  std::string_view owners[kMostParts - 1];
  size_t depth = 0;
  for (size_t dot = 0; (dot = name.find('.')) != std::string_view::npos; ++depth) {
    if (depth == std::size(owners)) return nullptr;
    owners[depth] = name.substr(0, dot);
    name.remove_prefix(dot + 1);
  }
  return depth == 0 ? find_plain(name) : find_under({owners, depth}, name);
}

const parse_key* ParseTree::find_owned(const parse_key* owner, std::string_view name) const {
  const auto found = std::ranges::find_if(keys_, is_entry(owner, name));
  return found == keys_.end() ? nullptr : &*found;
}

const parse_key* ParseTree::find_plain(std::string_view name) const {
  if (const parse_key* unowned = find_owned(nullptr, name)) return unowned;
  const auto found = std::ranges::find(keys_, name, &parse_key::name);
  return found == keys_.end() ? nullptr : &*found;
}

// The last entry of a name needs only its nearest owner to match. For any other, a path that stops
// short of the top must begin at the entry that its first part finds by itself.
const parse_key* ParseTree::find_under(std::span<const std::string_view> owners,
                                       std::string_view name) const {
  auto later = std::ranges::count(keys_, name, &parse_key::name);
  for (const parse_key& key : keys_) {
    if (key.name != name) continue;
    if (--later == 0) return climb(&key, owners.last(1)) ? &key : nullptr;
    if (const parse_key* top = climb(&key, owners)) {
      return top == find_plain(owners.front()) ? &key : nullptr;
    }
  }
  return nullptr;
}

ParseTree& parse_tree() {
  static ParseTree tree;
  return tree;
}

}  // namespace zar::cli
