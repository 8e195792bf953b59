#include "database/catalogue_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "qx/common.h"
#include "support/descriptor.h"
#include "support/installation.h"
#include "support/text.h"

namespace zar::sql {
namespace {

constexpr int kSchemaVersion = 1;
constexpr unsigned kFileMode = 0660;
constexpr const char* kSchema =
#include "schema.inc"
    ;

std::string path_of(std::string_view name) {
  const auto plain = [](char c) { return is_alphanumeric(c) || c == '_'; };
  if (name.empty() || !std::ranges::all_of(name, plain)) {
    throw Refusal("the database name is not a plain word");
  }
  const auto path = installation_path("tape/data/" + lower(name) + ".sqlite");
  if (!path) throw Refusal(formatted("the installation root %s is not set", kRootVariable));
  return *path;
}

// Only a new file is opened here: closing one that exists would drop this process's locks on it.
void create_if_missing(const std::string& path) {
  const Descriptor file = Descriptor::open(path, O_WRONLY | O_CREAT | O_EXCL, kFileMode);
  if (file ? fchmod(file.get(), kFileMode) != 0 : errno != EEXIST) {
    throw Refusal(formatted("%s: %s", std::strerror(errno), path.c_str()));
  }
}

DatabasePtr open_file(const std::string& path) {
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  DatabasePtr db(opened);
  if (result != SQLITE_OK) {
    const int cause = db ? sqlite3_system_errno(opened) : ENOMEM;
    throw Refusal(formatted("%s: %s", std::strerror(cause), path.c_str()));
  }
  sqlite3_busy_handler(opened, wait_for_lock, nullptr);
  return db;
}

// 0 for a file that has nothing in it yet.
int schema_version(sqlite3* db) {
  const StatementPtr query = prepare(
      db, "SELECT user_version, (SELECT COUNT(*) FROM sqlite_schema) FROM pragma_user_version");
  step(query.get());
  const int version = sqlite3_column_int(query.get(), 0);
  const bool has_tables = sqlite3_column_int(query.get(), 1) != 0;
  if (version > kSchemaVersion) {
    throw Refusal(formatted("its schema, version %d, is newer than this library", version));
  }
  if (version < 1 && has_tables) throw Refusal("the file is not a tape catalogue");
  return version;
}

// When two connections switch at once, SQLite refuses one without asking the busy handler.
void switch_to_wal(sqlite3* db) {
  for (int tries = 0;; ++tries) {
    const int result = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return;
    if (result != SQLITE_BUSY || !wait_for_lock(nullptr, tries)) throw Refusal::from(db);
  }
}

void make_administrator(sqlite3* db, const std::string& user) {
  const StatementPtr insert = prepare(db, "INSERT INTO system_specauth VALUES (?, 'Y')");
  if (sqlite3_bind_text(insert.get(), 1, user.c_str(), -1, SQLITE_STATIC) != SQLITE_OK) {
    throw Refusal::from(db);
  }
  step(insert.get());
}

// Another first connect may have won the lock. After a failure, closing `db` rolls back.
void create_schema(sqlite3* db) {
  run_script(db, "BEGIN IMMEDIATE");
  if (schema_version(db) == 0) {
    run_script(db, kSchema);
    run_script(db, formatted("PRAGMA user_version = %d", kSchemaVersion).c_str());
    if (const char* user = qx_set_user()) make_administrator(db, upper(user));
  }
  run_script(db, "COMMIT");
}

}  // namespace

DatabasePtr open_catalogue(std::string_view name) {
  const std::string path = path_of(name);
  create_if_missing(path);
  DatabasePtr db = open_file(path);
  const bool is_new = schema_version(db.get()) == 0;
  switch_to_wal(db.get());
  run_script(db.get(), "PRAGMA synchronous = FULL; PRAGMA case_sensitive_like = ON");
  if (is_new) create_schema(db.get());
  return db;
}

}  // namespace zar::sql
