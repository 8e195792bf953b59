#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/dictionary.h"
#include "zar/kpddat.h"

namespace zar {

// Whether a request may compare with this operator.
bool is_operator(std::string_view op);

// What SQL calls a column of the dictionary.
using ColumnNamer = std::function<std::string(const coldef&)>;

// The condition that all of the request's columns make, empty when it has none. Nothing when the
// request must be refused: too many columns, a name that is not in the dictionary, an unknown
// operator, a wildcard in a column that is not text. Values change as the converters change them.
std::optional<std::string> bldWhere(KPDDAT& record, Dictionary dictionary,
                                    const ColumnNamer& name_of = &coldef::name);

}  // namespace zar
