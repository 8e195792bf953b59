#include "console/selection.h"

#include <algorithm>
#include <cstdio>

#include "console/answers.h"
#include "console/connection.h"
#include "console/request.h"
#include "console/where.h"

namespace zar {
namespace {

// The table's column that a dictionary row shows, perhaps under another name; null when none.
const Column* source_of(const coldef& row, const Table& table) {
  if (const Column* column = table.find(row.name)) return column;
  const auto found = std::ranges::find(table.columns, row.recoff, &Column::offset);
  return row.recoff == kNoField || found == table.columns.end() ? nullptr : &*found;
}

std::vector<Column> shown_columns(const ConsoleTable& shown) {
  std::vector<const Column*> sources;
  for (const coldef* row : shown.dictionary) sources.push_back(source_of(*row, shown.table));
  std::vector<Column> columns;
  for (const Column& column : shown.table.columns) {
    if (std::ranges::count(sources, &column) > 0) columns.push_back(column);
  }
  return columns;
}

bool fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return false;
}

class Selection {
 public:
  Selection(Database db, const ConsoleTable& shown, void* record, const Join* join)
      : db_(db), shown_(shown), record_(record), join_(join), into_(fields_of(columns_, record)) {
    if (join_) into_.push_back(join_->into);
  }

  bool open(KPDDAT& request) {
    const auto where =
        bldWhere(request, comparable_columns(), [&](const coldef& row) { return sql_name(row); });
    if (!where) return false;
    where_ = *where;
    return ok(cursor_.open({.select = select_list(),
                            .from = join_ ? join_->from : shown_.table.name,
                            .where = all_of({where_, join_ ? join_->condition : ""}),
                            .order_by = shown_.order_by}));
  }

  bool answer_first(KPDDAT& request) {
    set_row_count(request, 1);
    if (!fetch()) return lookup_failed();
    _DBtoKPD(request, shown_.dictionary, record_);
    return true;
  }

  // Counting the rows as they go by keeps `nrows` true while others change the table.
  bool write_all(KPDDAT& request) {
    RowWriter writer(request.outhandle, shown_.dictionary.first(shown_.header.size()));
    size_t rows = 0;
    bool written = writer.write_header(shown_.header);
    for (; written && fetch(); ++rows) written = writer.write(record_);
    set_row_count(request, rows);
    if (!written || !writer.flush()) {
      return fail(std::string(shown_.subject) + " Rows Could Not Be Written");
    }
    return db_.found_no_row() || lookup_failed();
  }

 private:
  // Those that the query has a value for. The ones beyond the header come from the joined table.
  std::vector<coldef*> comparable_columns() const {
    std::vector<coldef*> rows;
    for (size_t i = 0; i < shown_.dictionary.size(); ++i) {
      coldef* row = shown_.dictionary[i];
      const bool joined = join_ && i >= shown_.header.size();
      if (joined || source_of(*row, shown_.table)) rows.push_back(row);
    }
    return rows;
  }

  std::string qualified(std::string_view name) const {
    return std::string(join_ ? join_->qualifier : "").append(name);
  }

  std::string sql_name(const coldef& row) const {
    const Column* column = source_of(row, shown_.table);
    return column ? qualified(upper(column->name)) : row.name;
  }

  std::string select_list() const {
    std::string list;
    for (const Column& column : columns_)
      list += (list.empty() ? "" : ",") + qualified(column.name);
    return join_ ? list.append(",").append(join_->column) : list;
  }

  // The console gets a varying-length text without the padding that a fetch gives it.
  bool fetch() {
    if (!ok(cursor_.fetch(into_))) return false;
    for (const Column& column : columns_) {
      if (column.kind != ColumnKind::kVarchar) continue;
      const std::span<char> field = column.bytes(record_);
      if (const size_t length = trimmed(field).size(); length < field.size()) field[length] = '\0';
    }
    return true;
  }

  bool lookup_failed() const {
    if (join_ && join_->no_row_line && db_.found_no_row()) return fail(*join_->no_row_line);
    return fail(std::string(shown_.subject) + " Lookup Failed: " + where_);
  }

  Database db_;
  const ConsoleTable& shown_;
  void* record_;
  const Join* join_;
  std::vector<Column> columns_ = shown_columns(shown_);
  std::vector<HostVariable> into_;
  std::string where_;
  Cursor cursor_{db_};
};

}  // namespace

bool select_rows(KPDDAT& request, const ConsoleTable& shown, void* record, const Join* join) {
  const auto db = shared_database();
  if (!db) return false;
  Selection selection(*db, shown, record, join);
  if (!selection.open(request)) return false;
  return request.outhandle ? selection.write_all(request) : selection.answer_first(request);
}

}  // namespace zar
