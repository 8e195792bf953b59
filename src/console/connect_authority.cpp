#include <cstdio>

#include "console/connection.h"
#include "console/request.h"
#include "zar/console.h"

namespace zar {
namespace {

// A row of one of the database's own user tables that lets a user connect.
struct Authority {
  std::string_view table;
  std::string_view condition;
};

constexpr Authority kAuthorities[] = {
    {"system.group", "GROUPID='QX_ZAR'"},
    {"system.specauth", "DBA='Y'"},
};

bool may_connect(const std::string& user) {
  const auto db = shared_database();
  if (!db) return false;
  for (const auto& [table, condition] : kAuthorities) {
    const std::string where =
        "USERID=" + sql_literal(upper(user)).append(" AND ").append(condition);
    int32_t rows = 0;
    if (!ok(db->select_one({.select = "COUNT(userid)", .from = table, .where = where}, {rows}))) {
      std::fprintf(stderr, "%s\n", std::string(trimmed(db->fb().msg)).c_str());
      return false;
    }
    if (rows > 0) return true;
  }
  std::fprintf(stderr, "%s, does not have connect authority\n", user.c_str());
  return false;
}

}  // namespace
}  // namespace zar

int CONNECT_Auth(const KPDDAT* request) {
  return zar::serve_request(
      [&] { return zar::may_connect(std::string(zar::terminated(request->user))); });
}
