#include "tests/update/conversation.h"
#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// File 2 of a set that expires on 2030/100. It was made on 2020/001 and expires on 2030/050.
class Files : public Qxtape {
 protected:
  void SetUp() override {
    given("add volset fstvol=AB0001 expdt=2030/100");
    given(kAdd);
  }

  Outcome on_file(const std::string& verb, const std::string& rest) const {
    return qxtape(verb + " file fstvol=AB0001 filseq=2 " + rest);
  }
  std::string dates() const {
    return rows("select f.expdt, s.expdt from zar_file f, zar_volset s");
  }
  static std::string counts(int processed, int failed) {
    return shown(ZAR_UPD_FILE_COUNTS, {processed, failed});
  }

  static constexpr const char* kAdd =
      "add file filename=PAYROLL.100%S.OF.THE.YEAR fstvol=AB0001 filseq=2 volser=AB0001 volcnt=1 "
      "expdt=2030/050 cdate=2020/001 copsys=unix";
};

TEST_F(Files, AddFillsTheDefaultsAndRefusesASecondOrAnIncompleteOne) {
  EXPECT_EQ(rows("select filename, filegen, recfm, fopen, faccess, fcatlg, aupgmid from zar_file"),
            "PAYROLL.100%S.OF.THE.YEAR|1|0|N|O|N|ZARUPDTE");
  EXPECT_THAT(qxtape(kAdd), Ends(2, HasSubstr("duplicate key")));
  EXPECT_EQ(qxtape("add file filename=X fstvol=AB0001 filseq=3").status, 2);
  given("delete file fstvol=AB0001 filseq=0002 verify=(volcnt=1)");
  EXPECT_EQ(rows("select * from zar_file"), "");
  EXPECT_THAT(qxtape(kAdd),
              Ends(0, "FILENAME=PAYROLL.100%S.OF.THE, FILSEQ=2 added.\n" + counts(1, 0)));
}

TEST_F(Files, ANewDateRaisesTheSetButNeverLowersIt) {
  const struct {
    const char* verb;
    const char* rest;
    std::string dates;
  } steps[] = {{"extend", "days=10", "130060|130100"},
               {"extend", "days=365", "131060|131060"},
               {"retain", "days=366", "121001|131060"},
               {"expire", "log=all", today() + "|131060"},
               {"retain", "expdt=perm", "9999999|9999999"}};
  for (const auto& step : steps) {
    EXPECT_THAT(on_file(step.verb, std::string(step.rest) + " verify=n"),
                Ends(0, EndsWith(" FILE performed for FSTVOL=AB0001, FILSEQ=2.\n" + counts(1, 0))));
    EXPECT_EQ(dates(), step.dates) << step.verb << ' ' << step.rest;
  }
  EXPECT_THAT(on_file("extend", "days=1 verify=n"), Ends(2, shown(ZAR_UPD_EXTEND_WITHOUT_DATE)));
}

TEST_F(Files, WhatIsRefusedChangesNothing) {
  const std::string before = rows("select * from zar_file, zar_volset");
  EXPECT_THAT(on_file("extend", ""), Ends(2, shown(ZAR_UPD_EXPDT_OR_DAYS_MISSING)));
  EXPECT_THAT(on_file("retain", "days=1 expdt=perm"), Ends(2, shown(ZAR_UPD_EXPDT_AND_DAYS)));
  EXPECT_THAT(on_file("extend", "expdt= verify=n"), Ends(2, shown(ZAR_UPD_EXPDT_NO_VALUE, {""})));
  EXPECT_THAT(on_file("retain", "days=32000 verify=n"),
              Ends(2, shown(ZAR_UPD_RETAIN_OUT_OF_RANGE, {32000})));
  EXPECT_THAT(on_file("delete", ""), Ends(2, shown(ZAR_UPD_VERIFY_MISSING)));
  EXPECT_THAT(
      on_file("delete", "verify=(volcnt=2)"),
      Ends(1, "FSTVOL=AB0001, FILSEQ=2 failed verification for DELETE FILE.\n" + counts(0, 1)));
  EXPECT_THAT(on_file("expire", "verify=n confirm=y"),
              Ends(1, "Perform EXPIRE FILE for FSTVOL=AB0001, FILSEQ=2? " + counts(0, 0)));
  EXPECT_THAT(qxtape("delete file fstvol=AB0001 filseq=9 verify=n"),
              Ends(1, shown(ZAR_UPD_FILE_NOT_FOUND, {"AB0001", 9})));
  EXPECT_EQ(rows("select * from zar_file, zar_volset"), before);
}

TEST_F(Files, ARecordFormatIsStoredAsItsCodeAndVerifies) {
  const char* const cases[][2] = {{"fb", "11"}, {"f", "14"}, {"fbax", "9"}, {"u", "16"}};
  for (const auto& [format, code] : cases) {
    const std::string group = formatted("=(recfm=%s)", format);
    EXPECT_EQ(on_file("update", "verify" + group).status, 1) << format;
    EXPECT_EQ(on_file("update", "verify=n replace" + group).status, 0) << format;
    EXPECT_EQ(rows("select recfm from zar_file"), code);
    EXPECT_EQ(on_file("update", "verify" + group).status, 0) << format;
  }
  for (const std::string format : {"FX", ""}) {
    EXPECT_THAT(on_file("update", "verify=n replace=(recfm=" + format + ')'),
                Ends(2, shown(ZAR_UPD_RECFM_INVALID, {"REPLACE.", format})));
  }
}

TEST_F(Files, UpdateHoldsNoLockAtItsPromptAndMovesTheFreshRow) {
  Conversation update(program(),
                      "update file replace=(filseq=5) fstvol=AB0001 filseq=2 verify=n confirm=y");
  ASSERT_TRUE(update.asks("FILSEQ=2? "));
  given("update file fstvol=AB0001 filseq=2 replace=(blkcnt=77) verify=n");
  update.type("y");
  EXPECT_EQ(update.finish().status, 0);
  EXPECT_EQ(rows("select filseq, blkcnt from zar_file"), "5|77");
}

}  // namespace
}  // namespace zar::test
