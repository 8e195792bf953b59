#pragma once

#include <string_view>

#include "db/database.h"
#include "runtime/date/time_of_day.h"
#include "update/session.h"

namespace zar::update {

// The `edmid` of a volume set that the backup product manages.
inline constexpr std::string_view kBackupProduct = "QXBK";

// A set of one scratch volume, yet to be named.
VS_local new_scratch_volset();

// Reads the query's first row. When there is none, the variables stay as they were.
Status read_if_there(Database db, const Query& query, List<HostVariable> into);

// Fills the audit columns, all but `aucode`, with who is changing the record and when.
template <class Record>
void stamp_audit(const Session& session, Record& record) {
  const Moment moment = now();
  record.audate = moment.date;
  record.autime = moment.time;
  record.auopsys = static_cast<int16_t>(session.process().opsys);
  assign_padded(record.aunode, trimmed(session.process().node));
  assign_padded(record.auuserid, trimmed(session.process().user));
  assign_padded(record.aupgmid, Session::kProgram);
}

// Writes the columns in which `after` differs from `before`, so that an index is rewritten only
// when its own column changed. `before` must have been read in the running transaction.
Status write_changes(Database db, const Table& table, const void* before, const void* after,
                     std::string_view where);

// Stamps a copy of the stored row, lets `edit` change it and writes what differs.
template <class Record, class Edit>
Status rewrite(const Session& session, Database db, const Record& stored, std::string_view where,
               Edit edit) {
  Record changed = stored;
  stamp_audit(session, changed);
  ZAR_TRY(edit(changed));
  return write_changes(db, table_of(stored), &stored, &changed, where);
}

}  // namespace zar::update
