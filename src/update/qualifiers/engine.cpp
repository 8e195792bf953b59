#include "update/qualifiers/engine.h"

#include <algorithm>

#include "runtime/messages.h"
#include "update/qualifiers/conversions.h"

namespace zar::update {

Status updte_process_qualifiers(Session& session, feedback& fb, const Entities& entities,
                                const Table& table, List<std::string_view> required,
                                FieldValues& values) {
  const std::string_view prefix = entities.prefix();
  const auto process = [&](const Qualifier& qualifier) -> Status {
    const Entity& entity = entities[qualifier.name];
    if (entity.presence == Presence::kAbsent) {
      const bool missing = std::ranges::count(required, qualifier.name) != 0;
      return missing ? report(fb, qualifier.missing, {prefix}) : ZAR_SUCCESS;
    }
    if (entity.values.empty()) {
      return qualifier.no_value != 0 ? report(fb, qualifier.no_value, {prefix}) : ZAR_SUCCESS;
    }
    if (entity.values.size() > 1)
      return report(fb, ZAR_UPD_SEVERAL_VALUES, {prefix, qualifier.name});
    return convert(session, fb, {qualifier, table, prefix, entity.values.front()}, values);
  };

  Status last_failure = ZAR_SUCCESS;
  for (const Qualifier& qualifier : qualifiers()) {
    if (!table.find(qualifier.column)) continue;
    if (const Status status = process(qualifier); !ok(status)) last_failure = status;
  }
  return last_failure;
}

}  // namespace zar::update
