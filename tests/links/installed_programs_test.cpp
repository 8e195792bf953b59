#include <gmock/gmock.h>

#include <filesystem>

#include "tests/links/scratch_tape.h"
#include "tests/support/process.h"
#include "tests/support/site.h"
#include "zar/qxr.h"

namespace zar::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class InstalledPrograms : public ::testing::Test {
 protected:
  InstalledPrograms() { add_scratch_tape("AB0001"); }

  Outcome qxstat(const char* volser = "AB0001") { return run({site_.path("bin/qxstat"), volser}); }

  Outcome qxcat(const char* volser = "AB0001", const char* days = "30") {
    return run({site_.path("bin/qxcat"), volser, "PAY.DAT", "NIGHTLY", "rmt0", days});
  }

  Site site_;
};

TEST_F(InstalledPrograms, QxstatTellsWhyATapeIsNotUsable) {
  EXPECT_EQ(qxstat("ZZ9999").status, QXR_NOT_DEFINED);
  const std::pair<const char*, int> steps[] = {
      {"update zar_vol set usecnt = 1", QXR_NOT_SCRATCH},
      {"update zar_volset set fscratch = 'N', fmount = 'Y'", QXR_NOT_SCRATCH},
      {"update zar_volset set fopen = 'Y'", QXR_SUCCESS},
      {"update zar_vol set fservice = 'I'", QXR_NOT_ACTIVE},
      {"drop table zar_vol", QXR_DATABASE_ERROR},
  };
  for (const auto& [change, expected] : steps) {
    site_.sql(change);
    EXPECT_EQ(qxstat().status, expected) << change;
  }

  std::filesystem::remove_all(site_.path("tape/data"));
  EXPECT_EQ(qxstat().status, QXR_NO_DATABASE);
  site_.write_script("bkq/scripts/zardbchk", "exit 1");
  EXPECT_EQ(qxstat().status, QXR_NO_DATABASE);
  EXPECT_THAT(qxstat().err, HasSubstr("zardbchk"));
}

TEST_F(InstalledPrograms, QxcatClaimsATapeOnce) {
  EXPECT_EQ(qxcat("ZZ9999").status, QXR_NOT_DEFINED);
  for (const char* days : {"", "30x", "-1", "100000"}) {
    EXPECT_EQ(qxcat("AB0001", days).status, QXR_INVALID_ARGUMENT) << days;
  }
  EXPECT_EQ(qxcat().status, QXR_SUCCESS);
  EXPECT_THAT(site_.sql("select filename, cprogram, cunit from zar_file"),
              ElementsAre("PAY.DAT|NIGHTLY|rmt0"));

  const Outcome again = qxcat();
  EXPECT_EQ(again.status, QXR_NOT_SCRATCH);
  EXPECT_EQ(again.err, "qxcat: NOT A SCRATCH VOLSET\n");
}

TEST_F(InstalledPrograms, TakeAScratchTapeToAClosedSet) {
  const std::string flags = "select fscratch, fmount, fopen from zar_volset";
  EXPECT_EQ(QXRtape_status("AB0001"), QXR_SUCCESS);
  EXPECT_EQ(QXRcat_tape("AB0001", "PAY.DAT", nullptr, nullptr, 0), QXR_SUCCESS);
  EXPECT_THAT(site_.sql(flags), ElementsAre("N|Y|Y"));

  EXPECT_EQ(QXRclose_tape("AB0001"), QXR_SUCCESS);
  EXPECT_THAT(site_.sql(flags), ElementsAre("N|N|N"));
  EXPECT_EQ(QXRcat_tape("AB0001", "OTHER.DAT", nullptr, nullptr, 0), QXR_NOT_SCRATCH);
  EXPECT_THAT(site_.sql("select filename from zar_file"), ElementsAre("PAY.DAT"));
}

}  // namespace
}  // namespace zar::test
