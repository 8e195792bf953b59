#pragma once

#include <string>
#include <string_view>

#include "qx/communications.h"

namespace zar::orv {

std::string_view name_of(const orv_id& id);

// The identity of the receiver `name` on this node.
orv_id local_identity(std::string_view name);

bool includes_this_node(const orv_id& pattern);

// Whether the receiver `name` of this node is among those that `pattern` stands for.
bool matches(const orv_id& pattern, const std::string& name);

}  // namespace zar::orv
