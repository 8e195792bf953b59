#pragma once

#include <string_view>

#include "db/sql.h"
#include "update/language/entities.h"
#include "update/qualifiers/field_values.h"
#include "update/session.h"

namespace zar::update {

// Converts the entities that name a column of `table`. Every value that is refused, and every
// required qualifier that is absent, is reported into `fb` and on standard error before it returns
// the failure; `fb` is left with the last of them.
Status updte_process_qualifiers(Session& session, feedback& fb, const Entities& entities,
                                const Table& table, List<std::string_view> required,
                                FieldValues& values);

}  // namespace zar::update
