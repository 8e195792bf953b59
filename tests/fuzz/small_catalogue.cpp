#include "tests/fuzz/small_catalogue.h"

#include <filesystem>

#include "tests/fuzz/fuzzing.h"
#include "zar/zar.h"

namespace zar::test {
namespace {

// A set of two volumes with two files, an expired set, a scratch tape and a volume in no set.
constexpr const char* kContent = R"(
  INSERT INTO zar_vol (volser, fstvol, volseq, media, ldevtype, fservice, usecnt) VALUES
    ('AB0001', 'AB0001', 1, 38, 2, 'A', 3), ('AB0002', 'AB0001', 2, 38, 2, 'A', 32767),
    ('AB0003', 'AB0003', 1, 8, 2, 'A', 1), ('AB0004', 'AB0004', 1, 5, 2, 'A', 0),
    ('LONE', '', 0, 38, 2, 'I', 0);
  INSERT INTO zar_volset (fstvol, volcnt, filecnt, fscratch, fmount, fopen, lbltype, expdt) VALUES
    ('AB0001', 2, 2, 'N', 'N', 'N', 2, 9999999), ('AB0003', 1, 1, 'N', 'N', 'N', 6, 99001),
    ('AB0004', 1, 0, 'Y', 'N', 'N', 2, 0);
  INSERT INTO zar_file (filename, fstvol, volser, filseq, filegen, volcnt, cdate, expdt) VALUES
    ('PAY.DAT', 'AB0001', 'AB0001', 1, 1, 1, 124001, 9999999),
    ('/home/ann', 'AB0001', 'AB0002', 2, 1, 1, 124060, 199365),
    ('OLD.DAT', 'AB0003', 'AB0003', 1, 1, 1, 98001, 99001);
  INSERT INTO zar_rotation (schedule, sequence, vault) VALUES ('WEEKLY', 1, 1);
  INSERT INTO zar_vcd (schedule, filename, cprogram, sepdsn, sepjob, abend) VALUES
    ('WEEKLY', 'PAY*', '*', 'Y', 'N', 'N');
)";

void copy_content(sqlite3* from, sqlite3* to) {
  sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
  require(sqlite3_backup_step(copy, -1) == SQLITE_DONE, "no transaction stays open");
  sqlite3_backup_finish(copy);
}

int keep_value(void* kept, int, char** values, char**) {
  *static_cast<std::string*>(kept) = values[0];
  return SQLITE_OK;
}

}  // namespace

SmallCatalogue::SmallCatalogue() {
  std::filesystem::create_symlink("/dev/null", site_.path("tape/log/messages.log"));
  void* handle = nullptr;
  require(OpenZardb(&handle) == ZAR_SUCCESS, "the catalogue opens");
  CloseZardb();
  catalogue_ = open(site_.path("tape/data/zardb.sqlite"));
  require(sqlite3_exec(catalogue_.get(), kContent, nullptr, nullptr, nullptr) == SQLITE_OK,
          "the content fits the schema");
  copy_content(catalogue_.get(), first_content_.get());
  restored_version_ = data_version();
}

void SmallCatalogue::restore() {
  if (!changed()) return;
  copy_content(first_content_.get(), catalogue_.get());
  restored_version_ = data_version();
}

SmallCatalogue::File SmallCatalogue::open(const std::string& path) {
  sqlite3* file = nullptr;
  require(sqlite3_open(path.c_str(), &file) == SQLITE_OK, "the file opens", path);
  return {file, sqlite3_close};
}

std::string SmallCatalogue::data_version() const {
  std::string version;
  sqlite3_exec(catalogue_.get(), "PRAGMA data_version", keep_value, &version, nullptr);
  return version;
}

int forward_sound_sql(const ClientCall& call) {
  const int result = call.forward();
  if (result == SQL_REFUSED) {
    const sqlca& area = **call.request.sqlca_pp;
    require(area.sqlcode == SQL_NO_ROW || area.sqlerrd[SQL_ERROR_NUMBER] == SQL_DUPLICATE_KEY,
            "the database can run every statement",
            std::string(area.sqlerrmc, area.sqlerrml).append(" in ").append(call.statement));
  }
  return result;
}

}  // namespace zar::test
