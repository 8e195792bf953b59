#include "communications/identity.h"

#include <fnmatch.h>

#include "qx/common.h"
#include "support/text.h"

namespace zar::orv {
namespace {

std::string_view without_fill(Field field) { return trimmed(field.first(field.size() - 1)); }

}  // namespace

std::string_view name_of(const orv_id& id) { return without_fill(id.name); }

orv_id local_identity(std::string_view name) {
  orv_id id{};
  assign_terminated(id.node, text_of(qx_nodename()));
  assign_terminated(id.name, name);
  return id;
}

bool includes_this_node(const orv_id& pattern) {
  const std::string node(without_fill(pattern.node));
  return node.empty() || fnmatch(node.c_str(), qx_nodename(), FNM_CASEFOLD) == 0;
}

bool matches(const orv_id& pattern, const std::string& name) {
  const std::string wanted(name_of(pattern));
  return includes_this_node(pattern) &&
         (wanted == name || fnmatch(wanted.c_str(), name.c_str(), 0) == 0);
}

}  // namespace zar::orv
