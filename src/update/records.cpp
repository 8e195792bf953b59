#include "update/records.h"

#include <algorithm>
#include <vector>

namespace zar::update {

VS_local new_scratch_volset() {
  auto set = blank_record<VS_local>();
  set.volcnt = 1;
  set.fscratch = 'Y';
  set.fmount = set.fopen = set.fabort = set.ftemp = 'N';
  for (auto* mask : {&set.protsys, &set.protgrp, &set.protown, &set.protwld}) {
    assign_padded(*mask, "NNNN");
  }
  return set;
}

Status read_if_there(Database db, const Query& query, List<HostVariable> into) {
  const Status status = db.select_one(query, into);
  return db.found_no_row() ? ZAR_SUCCESS : status;
}

Status write_changes(Database db, const Table& table, const void* before, const void* after,
                     std::string_view where) {
  std::vector<Assignment> changes;
  for (const Column& column : table.columns) {
    if (!std::ranges::equal(column.bytes(before), column.bytes(after))) {
      changes.push_back({column.name, value_of(column, after)});
    }
  }
  return changes.empty() ? ZAR_SUCCESS : db.update(table.name, changes, where);
}

}  // namespace zar::update
