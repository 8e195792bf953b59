#include "tests/support/site.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>

#include "support/descriptor.h"
#include "support/installation.h"
#include "support/text.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

fs::path make_temporary_directory() {
  std::string name = fs::temp_directory_path() / "zar-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  return name;
}

// Programs and libraries are linked, for their size; the rest is the site's own to change.
void copy_installation(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path relative = entry.path().lexically_relative(from);
    const fs::path folder = relative.parent_path().filename();
    if (entry.is_directory()) {
      fs::create_directory(to / relative, entry.path());
    } else if (folder == "bin" || folder == "lib") {
      fs::create_symlink(entry.path(), to / relative);
    } else {
      fs::copy_file(entry.path(), to / relative);
    }
  }
}

int collect_row(void* rows, int count, char** values, char**) {
  std::string& row = static_cast<std::vector<std::string>*>(rows)->emplace_back();
  for (int i = 0; i < count; ++i) row.append(i ? "|" : "").append(text_of(values[i]));
  return SQLITE_OK;
}

}  // namespace

Site::Site() : root_(make_temporary_directory()) {
  copy_installation(STAGED_ROOT, root_);
  setenv(kRootVariable, root_.c_str(), 1);
  setenv("QX_ZAR_ROOT", path("tape/data").c_str(), 1);
  for (const char* name :
       {"QXRGLBL0004", "QXR_DATEFMT", "QX_ZARDBDSQL", "QX_ZAR_SECCOL", "MERIDIAN_DESK"}) {
    unsetenv(name);
  }
}

Site::~Site() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string Site::path(std::string_view relative) const {
  return relative.empty() ? root_ : root_ / relative;
}

std::string Site::read(std::string_view relative) const {
  return read_file(path(relative)).value_or("");
}

void Site::write(std::string_view relative, std::string_view content) const {
  fs::create_directories((root_ / relative).parent_path());
  fs::remove(root_ / relative);
  EXPECT_TRUE(std::ofstream(path(relative), std::ios::binary) << content) << relative;
}

void Site::write_script(std::string_view relative, std::string_view shell_commands) const {
  write(relative, "#!/bin/sh\n" + std::string(shell_commands) + "\n");
  fs::permissions(path(relative), fs::perms::owner_all);
}

std::vector<std::string> Site::sql(const std::string& statements) const {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path("tape/data/zardb.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(db, 10'000);
  EXPECT_EQ(sqlite3_exec(db, statements.c_str(), collect_row, &rows, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db) << " in " << statements;
  sqlite3_close(db);
  return rows;
}

}  // namespace zar::test
