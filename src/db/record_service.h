#pragma once

#include "db/database.h"
#include "zar/zargpa.h"

namespace zar {

// The four operations of zargpa on one table.
class RecordService {
 public:
  RecordService(void** handle_pp, feedback& fb, zargpa_table table);

  Status add(const void* record) const;
  Status get(void* record, const getput_data& which) const;
  Status get_next(void* record, void** cursor_pp) const;
  Status put(const void* record, const getput_data& which) const;

 private:
  std::optional<std::string> condition(const getput_data& which) const;
  Status read_first(void* record, const std::string& where, void** cursor_pp) const;
  Status close(void** cursor_pp, Status otherwise) const;
  void trace_cursor(const char* operation, const char* moment, void** cursor_pp,
                    const char* line_end = "\n") const;

  Database db_;
  zargpa_table number_;
  const Table& table_;
  const char* label_;
};

}  // namespace zar
