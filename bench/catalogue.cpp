#include "catalogue.h"

#include <cstdlib>
#include <filesystem>

#include "support/installation.h"
#include "support/text.h"

namespace zar::bench {
namespace {

namespace fs = std::filesystem;

// The root that the benchmark was started in, before any catalogue took its place.
const fs::path& installation() {
  static const fs::path root = installation_path("").value();
  return root;
}

std::string copies_of_first_row(const char* table, const char* key, int count) {
  return formatted(
      "CREATE TEMP TABLE copies AS %s SELECT t.* FROM numbers, %s t;"
      "UPDATE copies SET %s = printf('%%06d', rowid), fstvol = printf('%%06d', rowid);"
      "DELETE FROM %s; INSERT INTO %s SELECT * FROM copies; DROP TABLE copies;",
      with_numbers(count).c_str(), table, key, table, table);
}

}  // namespace

Catalogue::Catalogue() : root_(installation() / "bench-XXXXXX") {
  require(mkdtemp(root_.data()) != nullptr, root_);
  fs::copy(installation() / "tape", path("tape"), fs::copy_options::recursive);
  qxtape("show options");
}

Catalogue::~Catalogue() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string Catalogue::path(std::string_view relative) const { return fs::path(root_) / relative; }

void Catalogue::use() const {
  setenv(kRootVariable, root_.c_str(), 1);
  setenv("QX_ZAR_ROOT", path("tape/data").c_str(), 1);
}

Cost Catalogue::qxtape(const std::string& command) const {
  use();
  return cost_of(std::vector<std::string>{installation() / "tape/bin/qxtape", command});
}

Catalogue::Connection Catalogue::connect() const {
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(path().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  require(opened == SQLITE_OK &&
              sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK,
          path());
  return {db, sqlite3_close};
}

void Catalogue::sql(const std::string& statements) const {
  const Connection db = connect();
  const int result = sqlite3_exec(db.get(), statements.c_str(), nullptr, nullptr, nullptr);
  require(result == SQLITE_OK, statements + ": " + sqlite3_errmsg(db.get()));
}

void Catalogue::require_count(std::string_view rows, int expected) const {
  sql(formatted(
      "CREATE TEMP TABLE counted (n CHECK (n = %d)); INSERT INTO counted SELECT COUNT(*) FROM %s",
      expected, std::string(rows).c_str()));
}

void Catalogue::fill(int volumes) const {
  qxtape("create volume volser=000001 media=lto9");
  sql(copies_of_first_row("zar_vol", "volser", volumes) +
      copies_of_first_row("zar_volset", "fstvol", volumes));
}

std::string with_numbers(int count) {
  return formatted(
      "WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers LIMIT %d)",
      count);
}

std::unique_ptr<KPDDAT> console_request(std::string_view verb, std::string_view object) {
  auto request = std::make_unique<KPDDAT>();
  assign_terminated(request->verb, verb);
  assign_terminated(request->object, object);
  assign_terminated(request->user, "BENCH");
  return request;
}

}  // namespace zar::bench
