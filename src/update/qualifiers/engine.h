#pragma once

#include <string_view>

#include "db/sql.h"
#include "update/language/entities.h"
#include "update/qualifiers/field_values.h"
#include "update/session.h"

namespace zar::update {

// Converts the entities that name a column of `table`. Every value that is refused, and every
// required qualifier that is absent, is reported on standard error before it returns the failure.
Status updte_process_qualifiers(Session& session, const Entities& entities, const Table& table,
                                List<std::string_view> required, FieldValues& values);

}  // namespace zar::update
