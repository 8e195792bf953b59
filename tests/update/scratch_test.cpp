#include "tests/update/conversation.h"
#include "tests/update/faults.h"

namespace zar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* kScratch = "SCRATCH VOLSET FSTVOL=AB0001 FILENAME=FIRST";

// A set of three volumes and two files.
class Scratch : public Faults {
 protected:
  void SetUp() override {
    given(
        "add volset fstvol=AB0001 volcnt=3 filecnt=2 fscratch=n expdt=2030/100 edmid=app "
        "lbltype=sl");
    given("add volume volser=AB0001:AB0003 fstvol=AB0001 media=cart");
    for (const std::string file : {"filename=FIRST filseq=1", "filename=SECOND filseq=2"}) {
      given("add file " + file +
            " fstvol=AB0001 volser=AB0001 volcnt=1 expdt=perm cdate=today copsys=unix");
    }
    site.sql("update zar_vol set full = 'Y', volseq = substr(volser, 6)");
  }

  std::string everything() const { return rows("select * from zar_volset, zar_vol, zar_file"); }
};

TEST_F(Scratch, EveryVolumeBecomesAScratchSetOfItsOwn) {
  EXPECT_THAT(qxtape(kScratch), Ends(0, "SCRATCH VOLSET performed for FSTVOL=AB0001.\n" +
                                            shown(ZAR_UPD_VOLSET_COUNTS, {1, 0})));
  EXPECT_EQ(rows("select * from zar_file"), "");
  EXPECT_EQ(rows("select volser, fstvol, volseq, efstvol, evolseq, full from zar_vol"),
            "AB0001|AB0001|1|AB0001|1|N AB0002|AB0002|1|AB0001|2|N AB0003|AB0003|1|AB0001|3|N");
  EXPECT_EQ(rows("select count(*), volcnt, filecnt, fscratch, edmid, lbltype, eexpdt, expdt"
                 " from zar_volset group by 2, 3, 4, 5, 6, 7, 8"),
            "3|1|0|Y||2|130100|" + today());
  EXPECT_THAT(site.message_log(), HasSubstr(text(ZAR_UPD_VOLUME_SCRATCHED, {"AB0003"})));
  EXPECT_THAT(qxtape(kScratch), Ends(2, shown(ZAR_UPD_ALREADY_SCRATCH, {"AB0001"})));
}

TEST_F(Scratch, AnotherFilesNameIsShownBesideTheRightOne) {
  const Outcome outcome = qxtape("scratch volset fstvol=AB0001 filename=SECOND");
  EXPECT_THAT(outcome, Ends(2, shown(ZAR_UPD_FIRST_FILE_DIFFERS)));
  EXPECT_EQ(outcome.out, "filename entered     = SECOND\nfilename on database = FIRST\n");
}

TEST_F(Scratch, WhatChangesDuringThePromptStillStopsIt) {
  const struct {
    const char* change;
    const char* undo;
    std::string refusal;
  } cases[] = {
      {"update zar_volset set edmid = 'QXBK'", "update zar_volset set edmid = ''",
       shown(ZAR_UPD_OWNED_BY_BACKUP, {"AB0001"})},
      {"update zar_vol set location = 'BANK' where volseq = 3", "update zar_vol set location = ''",
       shown(ZAR_UPD_VOLUME_OUTSIDE, {"AB0003", "BANK"})},
      {"update zar_file set filegen = 2", "update zar_file set filegen = 1",
       shown(ZAR_UPD_FIRST_FILE_DIFFERS)},
      {"delete from zar_file where filseq = 1", "",
       shown(ZAR_UPD_FIRST_FILE_MISSING, {"AB0001", 1})}};
  for (const auto& c : cases) {
    Conversation scratch(program(), std::string(kScratch) + " confirm=y");
    ASSERT_TRUE(scratch.asks("FSTVOL=AB0001? "));
    site.sql(c.change);
    const std::string before = everything();
    scratch.type("y");
    EXPECT_THAT(scratch.finish(), Ends(2, EndsWith(c.refusal)));
    EXPECT_EQ(everything(), before);
    site.sql(c.undo);
  }
}

TEST_F(Scratch, NothingIsAnnouncedThatWasNotCommitted) {
  const std::string before = everything();
  EXPECT_EQ(interrupt_at("INSERT", kScratch), ZAR_WARNING);
  EXPECT_EQ(everything(), before);
  EXPECT_EQ(site.message_log(), "");
}

}  // namespace
}  // namespace zar::test
