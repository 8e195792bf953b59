#include "command/queries.h"

#include <algorithm>
#include <limits>

#include "command/descriptors.h"
#include "command/tree.h"
#include "support/guarded.h"

namespace zar::cli {
namespace {

// How far cli_get_value has come. It holds no address, so it cannot outlive a tree.
struct ValuePosition {
  std::string name;
  size_t next = 0;
};

ValuePosition& value_position() {
  static ValuePosition position;
  return position;
}

int32_t presence_of(const parse_key* key) {
  if (!key) return CLI_ABSENT;
  switch (key->presence) {
    case Presence::kNegated: return CLI_NEGATED;
    case Presence::kDefaulted: return CLI_DEFAULTED;
    default: return CLI_PRESENT;
  }
}

int32_t hand_out(const parse_key& key, size_t place, std::span<char> buffer, uint16_t& length) {
  const std::string& value = key.values[place];
  length =
      static_cast<uint16_t>(std::min<size_t>(value.size(), std::numeric_limits<uint16_t>::max()));
  if (value.size() >= buffer.size()) return CLI_TOO_LONG;
  assign_terminated(buffer, value);
  if (place + 1 == key.values.size()) return CLI_OK;
  return key.list == ListKind::kComma ? CLI_COMMA : CLI_CONCAT;
}

int32_t next_value(std::string_view name, std::span<char> buffer, uint16_t& length) {
  ValuePosition& position = value_position();
  if (position.name != name) position = {std::string(name)};
  const parse_key* key = parse_tree().find(name);
  if (key && position.next < key->values.size()) {
    return hand_out(*key, position.next++, buffer, length);
  }
  if (key) length = 0;
  forget_value_position();
  return CLI_ABSENT;
}

}  // namespace

void forget_value_position() { value_position().next = 0; }

}  // namespace zar::cli

using namespace zar;
using namespace zar::cli;

int32_t cli_present(const str_dsc* name) {
  return presence_of(parse_tree().find(text_of(name->pointer)));
}

int32_t cli_get_value(const str_dsc* name, const str_dsc* value, uint16_t* length) {
  return guarded(CLI_NO_MEMORY,
                 [&] { return next_value(text_of(name->pointer), buffer_of(*value), *length); });
}
