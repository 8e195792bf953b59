#pragma once

#include "db/database.h"
#include "zar/kpddat.h"

// DEFINE, ALTER and DELETE, for a request whose first two columns are the key. Each is one
// transaction and answers whether it was done.
namespace zar::vault {

inline constexpr size_t kKeyColumns = 2;

bool vcd_define(Database db, KPDDAT& record);
bool vcd_alter(Database db, KPDDAT& record);
bool vcd_delete(Database db, KPDDAT& record);

// Logs why a descriptor request is refused, with an empty line after it. Answers false.
bool refuse_descriptor(std::string_view reason);

}  // namespace zar::vault
