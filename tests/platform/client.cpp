#include "tests/platform/client.h"

#include <cstring>
#include <span>

#include "support/text.h"

namespace zar::test {
namespace {

sqlite3* last_opened = nullptr;

int note_opening(sqlite3* db, char**, const sqlite3_api_routines*) {
  last_opened = db;
  return SQLITE_OK;
}

template <class Integer>
Integer integer_at(const char* place) {
  Integer value = 0;
  std::memcpy(&value, place, sizeof value);
  return value;
}

std::string value_of(const sqlvar& column) {
  const char* data = column.sqldata;
  switch (column.sqltype) {
    case SQL_TYPE_SMALLINT: return std::to_string(integer_at<int16_t>(data));
    case SQL_TYPE_INTEGER: return std::to_string(integer_at<int32_t>(data));
    case SQL_TYPE_VARCHAR: return {data + sizeof(uint16_t), integer_at<uint16_t>(data)};
    default: return {data, static_cast<size_t>(column.sqllen)};
  }
}

std::string type_of(const sqlvar& column) {
  const std::map<int, const char*> names = {{SQL_TYPE_CHAR, "CHAR"},
                                            {SQL_TYPE_VARCHAR, "VARCHAR"},
                                            {SQL_TYPE_SMALLINT, "SMALLINT"},
                                            {SQL_TYPE_INTEGER, "INTEGER"}};
  return formatted("%s(%d)", names.at(column.sqltype), column.sqllen);
}

std::string joined(const sqlda& descriptor, std::string (*show)(const sqlvar&)) {
  std::string text;
  for (const sqlvar& column : std::span(descriptor.sqlvarn, descriptor.sqld)) {
    text += show(column) + '|';
  }
  text.pop_back();
  return text;
}

std::string outcome_of(int result, const sqlca* area) {
  if (result == SQL_DONE) return Client::kDone;
  if (result != SQL_REFUSED) return formatted("result %d", result);
  if (area->sqlcode == SQL_NO_ROW) return Client::kNoRow;
  return formatted("%d %.*s", area->sqlerrd[SQL_ERROR_NUMBER], area->sqlerrml, area->sqlerrmc);
}

}  // namespace

Client::Client(const std::string& name) {
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(note_opening));
  if (call(SQL_CONNECT, name.c_str(), 0) == kDone) sqlite_ = last_opened;
}

Client::~Client() {
  if (sqlite_) call(SQL_DISCONNECT, "ABRT", 0);
}

std::string Client::execute(std::string_view statement, int32_t cursor) {
  const auto length = static_cast<uint16_t>(statement.size());
  std::string buffer(reinterpret_cast<const char*>(&length), sizeof length);
  return call(SQL_EXECUTE, buffer.append(statement).c_str(), cursor);
}

std::string Client::fetch(int32_t cursor) {
  if (call(SQL_FETCH, nullptr, cursor) != kDone) return outcome_;
  return joined(*descriptors_[cursor], value_of);
}

std::string Client::free_cursor(int32_t cursor) { return call(SQL_FREE_CURSOR, nullptr, cursor); }

Rows Client::fetch_rest(int32_t cursor) {
  Rows rows;
  do {
    rows.push_back(fetch(cursor));
  } while (outcome_ == kDone);
  if (outcome_ == kNoRow) rows.pop_back();
  return rows;
}

Rows Client::select(std::string_view query) {
  return execute(query) == kDone ? fetch_rest(kSpareCursor) : Rows{outcome_};
}

std::string Client::types_of(std::string_view query) {
  return execute(query) == kDone ? joined(*descriptors_[kSpareCursor], type_of) : outcome_;
}

std::string Client::call(sql_function function, const void* text, int32_t cursor) {
  const int result = sqllink(
      function,
      {.text_p = text, .sqlca_pp = &area_, .sqlda_pp = &descriptors_[cursor], .cursor_p = &cursor});
  return outcome_ = outcome_of(result, area_);
}

std::string failed(std::string_view text) {
  return std::to_string(SQL_FAILED_WITH_TEXT).append(" ").append(text);
}

}  // namespace zar::test
