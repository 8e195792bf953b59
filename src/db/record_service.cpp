#include "db/record_service.h"

#include <cstring>

#include "db/keys.h"
#include "db/requests.h"
#include "runtime/numbers.h"

namespace zar {
namespace {

constexpr const Table* kTables[] = {&kVolsetTable, &kVolumeTable, &kFileTable};
constexpr const char* kTraceLabels[] = {"VOLSET", "VOLUME", "FILE"};

// A key may be a C string that is shorter than its field.
Field key_text(const char* key, size_t width) { return {key, strnlen(key, width)}; }

std::optional<std::string> key_condition(zargpa_table table, const key_data& key) {
  constexpr size_t kSerial = sizeof VL_local::volser;
  constexpr size_t kUser = sizeof FL_local::cuserid;
  const auto* bytes = static_cast<const char*>(key.key_p);
  const auto is = [&](zargpa_table owner, zargpa_key number) {
    return table == owner && key.which_key == number;
  };

  if (table == ZARGPA_VOLSET) return by_fstvol(key_text(bytes, kSerial));
  if (is(ZARGPA_VOLUME, ZARGPA_KEY_VOLSER)) return by_volser(key_text(bytes, kSerial));
  if (is(ZARGPA_VOLUME, ZARGPA_KEY_VOLSEQ)) {
    return by_volseq(key_text(bytes, kSerial), load<int16_t>(bytes + kSerial));
  }
  if (is(ZARGPA_FILE, ZARGPA_KEY_FILSEQ)) {
    return by_filseq(key_text(bytes, kSerial), load<int16_t>(bytes + kSerial));
  }
  if (is(ZARGPA_FILE, ZARGPA_KEY_FILENAME)) {
    return by_filename(key_text(bytes, kUser), key_text(bytes + kUser, sizeof FL_local::filename));
  }
  return std::nullopt;
}

template <class Body>
Status with_memory(feedback& fb, Body body) {
  return guarded([&] { return set_outcome(fb, ZAR_FATAL, ZAR_GPA_NO_MEMORY); }, body);
}

}  // namespace

RecordService::RecordService(void** handle_pp, feedback& fb, zargpa_table table)
    : db_(handle_pp, fb),
      number_(table),
      table_(*kTables[table - ZARGPA_VOLSET]),
      label_(kTraceLabels[table - ZARGPA_VOLSET]) {}

Status RecordService::add(const void* record) const { return db_.add(table_, record); }

Status RecordService::get(void* record, const getput_data& which) const {
  return with_memory(db_.fb(), [&]() -> Status {
    const auto where = condition(which);
    if (!where) return ZAR_FATAL;
    if (which.cursor_p->cursor_mode != ZARGPA_SINGLE_FETCH) {
      return read_first(record, *where, which.cursor_p->sqlreq_pp);
    }
    void* cursor = nullptr;
    ZAR_TRY(read_first(record, *where, &cursor));
    trace_cursor("GET", "before ZAMDB_CLOSE", &cursor, number_ == ZARGPA_VOLSET ? "" : "\n");
    return close(&cursor, ZAR_SUCCESS);
  });
}

Status RecordService::get_next(void* record, void** cursor_pp) const {
  for (const Column& column : table_.columns) {
    if (column.kind == ColumnKind::kVarchar) column.set_text(record, "");
  }
  const Status status = with_memory(db_.fb(), [&] {
    return requests::fetch(db_.handle_pp(), db_.fb(), cursor_pp, fields_of(table_, record));
  });
  if (ok(status)) return status;
  trace_cursor("GETNXT", "before ZAMDB_CLOSE", cursor_pp);
  return close(cursor_pp, status);
}

Status RecordService::put(const void* record, const getput_data& which) const {
  return with_memory(db_.fb(), [&] {
    const auto where = condition(which);
    return where ? db_.put(table_, record, *where) : ZAR_FATAL;
  });
}

std::optional<std::string> RecordService::condition(const getput_data& which) const {
  if (which.by_type == ZARGPA_BY_KEY) return key_condition(number_, *which.where_data.key_data_p);
  return std::string(text_of(which.where_data.where_p));
}

Status RecordService::read_first(void* record, const std::string& where, void** cursor_pp) const {
  if (!cursor_pp) return set_outcome(db_.fb(), ZAR_FATAL, ZAR_DB_NO_CURSOR);
  *cursor_pp = nullptr;

  // A caller's empty condition is for the database to refuse; it does not mean every row.
  const Query query{.from = table_.name, .where = where.empty() ? " " : std::string_view(where)};
  const Status status = requests::open_cursor(db_.handle_pp(), db_.fb(), cursor_pp, query);
  if (!ok(status)) return close(cursor_pp, status);
  trace_cursor("GET", "after ZAMDB_OPEN", cursor_pp);
  return get_next(record, cursor_pp);
}

// The caller's feedback changes only when the close fails.
Status RecordService::close(void** cursor_pp, Status otherwise) const {
  feedback own{};
  if (!cursor_pp || !*cursor_pp || ok(requests::close_cursor(db_.handle_pp(), own, cursor_pp))) {
    return otherwise;
  }
  db_.fb() = own;
  return own.rc;
}

void RecordService::trace_cursor(const char* operation, const char* moment, void** cursor_pp,
                                 const char* line_end) const {
  const DbHandle* handle = DbHandle::at(db_.handle_pp());
  if (!handle || !cursor_pp) return;
  handle->trace("\nZARGPA_%s_%s: %s_CURSOR", operation, label_, moment);
  handle->trace("\nZARGPA_%s_%s: sqlreq_pp = %zX", operation, label_, bits(cursor_pp));
  handle->trace("\nZARGPA_%s_%s: *sqlreq_pp = %zX%s", operation, label_, bits(*cursor_pp),
                line_end);
}

}  // namespace zar
