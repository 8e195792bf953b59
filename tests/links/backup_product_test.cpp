#include <gmock/gmock.h>

#include <filesystem>

#include "qx/common.h"
#include "runtime/date/time_of_day.h"
#include "tests/links/scratch_tape.h"
#include "tests/support/client_faults.h"
#include "tests/support/process.h"
#include "tests/support/site.h"
#include "zar/bkq.h"

namespace zar::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

class BackupProduct : public ::testing::Test {
 protected:
  BackupProduct() { add_scratch_tape("AB0001"); }

  int32_t status(const char* volser = "AB0001") { return BKQstatus(volser, &result_); }

  int32_t update(int32_t days = 30, const char* edmid = nullptr) {
    return BKQupdate("AB0001", "nightly-backup", "PAYROLL.JANUARY.FULL", "rmt0", days, edmid,
                     &result_);
  }

  std::vector<std::string> catalogue() const {
    return site_.sql("select * from zar_vol; select * from zar_volset; select * from zar_file");
  }

  void expect_refusal(const char* text, int32_t days = 30) {
    const auto before = catalogue();
    EXPECT_EQ(update(days), -1);
    EXPECT_NE(result_.status, ZAR_SUCCESS);
    EXPECT_THAT(result_.text, HasSubstr(text));
    EXPECT_EQ(catalogue(), before);
  }

  Site site_;
  bkq_result result_{};
};

TEST_F(BackupProduct, TheFirstObjectionToATapeIsItsStatus) {
  EXPECT_EQ(status(), BKQ_SCRATCH);
  EXPECT_EQ(result_.status, ZAR_SUCCESS);
  EXPECT_EQ(status("' or ''='"), BKQ_NOT_DEFINED);
  EXPECT_EQ(result_.code, ZAR_DB_NO_ROW);

  const std::pair<const char*, int32_t> steps[] = {
      {"update zar_volset set fscratch = ''", BKQ_SCRATCH},
      {"update zar_vol set file17 = 'OLD'", BKQ_USED},
      {"update zar_vol set file17 = '', usecnt = 1", BKQ_USED},
      {"update zar_volset set fscratch = 'N'", BKQ_NOT_SCRATCH},
      {"delete from zar_volset", BKQ_NOT_DEFINED},
      {"drop table zar_volset", BKQ_FAILED},
      {"update zar_vol set fservice = 'I'", BKQ_INACTIVE},
      {"drop table zar_vol", BKQ_FAILED},
  };
  for (const auto& [change, expected] : steps) {
    site_.sql(change);
    EXPECT_EQ(status(), expected) << change;
  }
}

TEST_F(BackupProduct, TheSitesScriptComesFirstAndItsPathIsNoCommand) {
  const std::string root = site_.path("a root; exit 1");
  std::filesystem::create_directory_symlink(site_.path(), root);
  setenv("QXRGLBL0000", root.c_str(), 1);
  site_.write_script("bkq/scripts/zardbchk", "exit 0");
  EXPECT_EQ(status(), BKQ_SCRATCH);

  for (const char* script : {"exit 3", "kill -9 $$"}) {
    site_.write_script("bkq/scripts/zardbchk", script);
    result_.status = 77;
    EXPECT_EQ(status(), BKQ_FAILED);
    EXPECT_EQ(result_.status, 77u);
  }
}

TEST_F(BackupProduct, WithoutACatalogueBothFail) {
  std::filesystem::remove_all(site_.path("tape/data"));
  EXPECT_EQ(status(), BKQ_FAILED);
  EXPECT_EQ(result_.code, ZAR_DB_CONNECT_REFUSED);
  result_ = {};
  EXPECT_EQ(update(), BKQ_FAILED);
  EXPECT_EQ(result_.code, ZAR_DB_CONNECT_REFUSED);
}

TEST_F(BackupProduct, RecordsTheUseInAllThreeTables) {
  site_.sql("update zar_volset set edmid = 'OLD'");
  const Date before = today();
  ASSERT_EQ(update(), 0) << result_.text;
  EXPECT_EQ(result_.status, ZAR_SUCCESS);
  EXPECT_EQ(status(), BKQ_NOT_SCRATCH);

  const Date date = std::stoi(site_.sql("select cdate from zar_volset").at(0));
  EXPECT_TRUE(date == before || date == today());
  const std::string user = upper(qx_set_user());
  const std::string dates = formatted("%d|%d|%d|", date, date, add_days(date, 30).value());
  const std::string audit = formatted("%d|5|%s|nightly-|%s", date, qx_nodename(), user.c_str());
  const std::string audit_columns = "audate, auopsys, aunode, aupgmid, auuserid from ";
  EXPECT_THAT(site_.sql("select fscratch, fmount, fopen, filecnt, lbltype, edmid, luserid, cdate, "
                        "ldate, expdt, " +
                        audit_columns + "zar_volset"),
              ElementsAre("N|Y|Y|1|8|OLD|" + user + "|" + dates + audit));
  EXPECT_THAT(site_.sql("select file17, lunit, usecnt, ldevtype, " + audit_columns + "zar_vol"),
              ElementsAre("PAYROLL.JANUARY.F|rmt0|1|2|" + audit));
  EXPECT_THAT(
      site_.sql("select filename, fstvol, volser, filegen, filever, filseq, volcnt, "
                "cprogram, cunit, cdevtype, fopen, faccess, fcatlg, luserid, cuserid, "
                "cdate, ldate, expdt, " +
                audit_columns + "zar_file"),
      ElementsAre("PAYROLL.JANUARY.FULL|AB0001|AB0001|1|0|1|1|nightly-backup|rmt0|2|N|O|N||" +
                  user + "|" + dates + audit));
}

TEST_F(BackupProduct, NoDaysIsForEverAndTheUseCountStopsAtItsLargest) {
  site_.sql("update zar_volset set edmid = 'OLD'; update zar_vol set usecnt = 32767");
  ASSERT_EQ(update(0, ""), 0) << result_.text;
  EXPECT_THAT(
      site_.sql("select s.expdt, f.expdt, edmid, usecnt from zar_volset s, zar_file f, zar_vol"),
      ElementsAre("9999999|9999999||32767"));
}

TEST_F(BackupProduct, AFailedUpdateChangesNothing) {
  expect_refusal("INVALID RETENTION", 100'000);

  site_.sql(
      "create trigger no_volume before update on zar_vol "
      "begin select raise(abort, 'volume refused'); end");
  expect_refusal("volume refused");
  site_.sql(
      "create trigger no_file before insert on zar_file "
      "begin select raise(abort, 'file refused'); end");
  expect_refusal("file refused");

  site_.sql("update zar_volset set fscratch = ''");
  expect_refusal("NOT A SCRATCH VOLSET");
  EXPECT_EQ(result_.code, ZAR_FATAL);
  site_.sql("delete from zar_volset");
  expect_refusal("No row");
}

TEST_F(BackupProduct, AFailedCommitIsAFailure) {
  const WrappedClient client(refusing("COMMIT"));
  expect_refusal("disk I/O error");
}

TEST_F(BackupProduct, OfSeveralCallersExactlyOneClaimsTheTape) {
  enum { kWon, kRefused, kOther };
  const auto claim = [&] {
    if (!eventually([&] { return !site_.read("go").empty(); })) return kOther;
    if (update() == 0) return kWon;
    return std::string(result_.text) == "NOT A SCRATCH VOLSET" ? kRefused : kOther;
  };
  Process callers[] = {Process(claim), Process(claim), Process(claim), Process(claim)};
  site_.write("go", "now");
  std::vector<int> outcomes;
  for (Process& caller : callers) outcomes.push_back(caller.wait());
  EXPECT_THAT(outcomes, UnorderedElementsAre(kWon, kRefused, kRefused, kRefused));
  EXPECT_THAT(site_.sql("select usecnt, count(*) from zar_vol, zar_file"), ElementsAre("1|1"));
}

}  // namespace
}  // namespace zar::test
