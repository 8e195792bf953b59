#include "vault/descriptor_changes.h"

#include <algorithm>
#include <cstdio>

#include "console/request.h"
#include "console/where.h"
#include "runtime/date/time_of_day.h"
#include "runtime/messages.h"
#include "vault/descriptor.h"

namespace zar::vault {
namespace {

constexpr std::string_view kDefinable[] = {"FILENAME", "CPROGRAM", "SEPDSN", "SEPJOB", "ABEND"};

bool is_known_schedule(Database db, std::string_view schedule) {
  if (schedule.size() <= kScheduleWidth) {
    if (ok(db.select_one({"SCHEDULE", kStepTable.name, equals("SCHEDULE", schedule)}, {{}}))) {
      return true;
    }
    refuse_descriptor(trimmed(db.fb().msg));
  }
  return refuse_descriptor(message_text(ZAR_VLT_UNKNOWN_SCHEDULE, {schedule}));
}

// Tells of a failure on standard error, followed by `more`.
bool done(Database db, Status status, const std::string& more = "") {
  if (ok(status)) return true;
  std::fprintf(stderr, "%s\n%s", std::string(trimmed(db.fb().msg)).c_str(), more.c_str());
  return false;
}

void remove_single_quotes(std::span<char> value) {
  std::string text(terminated(value));
  std::erase(text, '\'');
  assign_terminated(value, text);
}

// Not by bldWhere, which looks at no more of a file name than the console shows: that much of a
// long name may be the whole key of another descriptor.
std::optional<std::string> key_condition(const Request& request) {
  std::string key;
  for (const auto& [name, op, value] : request.columns().first(kKeyColumns)) {
    if (!is_operator(op)) return std::nullopt;
    key.append(key.empty() ? "" : " AND ").append(name).append(" ").append(op).append(" ");
    key += sql_literal(value.substr(0, kDescriptorTable[name].width));
  }
  return key;
}

// Dates and times are given as the numbers that the table holds.
std::optional<Value> stored_value(const RequestColumn& given) {
  const Column* column = kDescriptorTable.find(given.name);
  if (!column || column->name != given.name) return std::nullopt;
  if (column->is_text()) return given.value.substr(0, column->width);
  const std::string_view digits = trimmed(given.value);
  if (digits.empty() || !std::ranges::all_of(digits, is_digit)) return std::nullopt;
  return leading_number(digits);
}

Status alter_column(Database db, const RequestColumn& given, const std::string& key) {
  const auto value = stored_value(given);
  if (value) return db.update(kDescriptorTable.name, {{given.name, *value}}, key);
  return set_outcome(db.fb(), ZAR_ERROR, ZAR_VLT_INVALID_COLUMN, {given.name, given.value});
}

Status stamp_change(Database db, std::string_view user, const std::string& key) {
  const Moment stamp = now();
  return db.update(kDescriptorTable.name,
                   {{"LDATE", stamp.date},
                    {"LTIME", stamp.time},
                    {"LUSERID", user.substr(0, sizeof(VC_local::LUSERID))}},
                   key);
}

}  // namespace

bool refuse_descriptor(std::string_view reason) {
  log_error(reason);
  log_error("");
  return false;
}

bool vcd_define(Database db, KPDDAT& record) {
  for (auto& value : std::span(record.colval, getNbrCols(&record))) remove_single_quotes(value);
  const Request request(record);
  const RequestColumn* schedule = request.find("SCHEDULE");
  if (!schedule) return refuse_descriptor(message_text(ZAR_VLT_SCHEDULE_MISSING));
  if (!is_known_schedule(db, schedule->value)) return false;

  VC_local descriptor = new_descriptor(first_word(request.user()));
  for (const std::string_view name : kDefinable) {
    const RequestColumn* given = request.find(name);
    if (given) kDescriptorTable[name].set_text(&descriptor, given->value);
  }
  // The schedule goes in whole; taken from the record it would end at its first blank.
  std::vector<Value> values = values_of(kDescriptorColumns, &descriptor);
  values.front() = schedule->value;
  return done(db, db.transact([&] { return db.insert(kDescriptorTable.name, values); }));
}

bool vcd_alter(Database db, KPDDAT& record) {
  const Request request(record);
  set_column_count(record, kKeyColumns);
  const auto key = key_condition(request);
  Transaction transaction(db);
  if (!key || !done(db, transaction.begin())) return false;
  for (const RequestColumn& given : request.columns().subspan(kKeyColumns)) {
    if (given.name == "SCHEDULE" && !is_known_schedule(db, given.value)) return false;
    if (!done(db, alter_column(db, given, *key), "WHERE: " + *key + "\n")) return false;
  }
  return done(db, stamp_change(db, first_word(request.user()), *key)) &&
         done(db, transaction.commit());
}

bool vcd_delete(Database db, KPDDAT& record) {
  const auto key = key_condition(Request(record));
  set_column_count(record, kKeyColumns);
  Transaction transaction(db);
  return key && done(db, transaction.begin()) &&
         done(db, db.remove(kDescriptorTable.name, *key), "WHERE " + *key + "\n") &&
         done(db, transaction.commit());
}

}  // namespace zar::vault
