#pragma once

#include "db/host_variable.h"
#include "db/trace.h"

namespace zar {

std::string name_of(const sqlvar& column);

// The call trace's lines for one fetched column.
void trace_fetch(const Trace& trace, const sqlvar& column, const HostVariable& variable);

}  // namespace zar
