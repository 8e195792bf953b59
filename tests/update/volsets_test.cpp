#include "tests/update/conversation.h"
#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::EndsWith;

class Volsets : public Qxtape {
 protected:
  void SetUp() override { given("add volset fstvol=AB0001 cdate=2020/001 expdt=2030/100"); }

  Outcome on_set(const std::string& verb, const std::string& rest = "") const {
    return qxtape(verb + " volset fstvol=AB0001 verify=n " + rest);
  }
  std::string set(const std::string& columns) const {
    return rows("select " + columns + " from zar_volset");
  }
};

TEST_F(Volsets, ANewSetIsScratchAndIsAddedOnce) {
  EXPECT_THAT(qxtape("add volset fstvol=AB0001 volcnt=9"),
              Ends(1, shown(ZAR_UPD_VOLSET_EXISTS, {"AB0001"})));
  EXPECT_EQ(set("volcnt, filecnt, fscratch, fmount || fopen || fabort || ftemp, protown"),
            "1|0|Y|NNNN|NNNN");
}

TEST_F(Volsets, DatesAreSetExceptInTheBackupProductsSets) {
  EXPECT_THAT(on_set("extend", "days=5"), Ends(0, "EXTEND VOLSET performed for FSTVOL=AB0001.\n" +
                                                      shown(ZAR_UPD_VOLSET_COUNTS, {1, 0})));
  EXPECT_EQ(set("expdt"), "130105");
  on_set("retain", "days=31");
  EXPECT_EQ(set("expdt"), "120032");
  on_set("expire");
  EXPECT_EQ(set("expdt"), today());

  on_set("update", "replace=(edmid=QXBK,expdt=perm)");
  for (const char* command : {"expire volset", "extend volset days=1", "retain volset days=1"}) {
    EXPECT_THAT(qxtape(std::string(command) + " fstvol=AB0001 verify=n"),
                Ends(2, shown(ZAR_UPD_OWNED_BY_BACKUP, {"AB0001"})));
  }
  EXPECT_EQ(set("expdt"), "9999999");
}

TEST_F(Volsets, AMaskHoldsEachAccessInItsOwnPlace) {
  on_set("update", "replace=(protsys=rw,protgrp=dr,protown=ynyy,protwld=nnnn)");
  EXPECT_EQ(set("protsys, protgrp, protown, protwld"), "RW|R  D|R ED|");
  for (const std::string mask : {"RWEDR", "RX", ""}) {
    EXPECT_THAT(on_set("update", "replace=(protsys=" + mask + ')'),
                Ends(2, shown(ZAR_UPD_PROTSYS_INVALID, {"REPLACE.", mask})));
  }
}

TEST_F(Volsets, AMaskVerifiesWhenItHasEveryStoredCharacter) {
  const struct {
    const char* stored;
    const char* given;
    bool agrees;
  } cases[] = {{"r", "rw", true},      {"rw", "wr", true},     {"rwe", "rw", false},
               {"rwed", "yyyy", true}, {"rwed", "rwe", false}, {"nnnn", "rwed", false}};
  for (const auto& one : cases) {
    on_set("update", formatted("replace=(protown=%s)", one.stored));
    const Outcome outcome =
        qxtape(formatted("update volset fstvol=AB0001 verify=(protown=%s)", one.given));
    EXPECT_EQ(outcome.status, one.agrees ? 0 : 1) << one.stored << ' ' << one.given;
  }
}

TEST_F(Volsets, OnlyASetThatIsStillScratchIsDeleted) {
  Conversation deletion(program(), "delete volset fstvol=AB0001 verify=n confirm=y");
  ASSERT_TRUE(deletion.asks("Perform DELETE VOLSET for FSTVOL=AB0001? "));
  on_set("update", "replace=(fscratch=n)");
  deletion.type("y");
  EXPECT_THAT(deletion.finish(), Ends(2, EndsWith(shown(ZAR_UPD_VOLSET_NOT_SCRATCH, {"AB0001"}))));

  on_set("update", "replace=(fscratch=y)");
  EXPECT_EQ(on_set("delete").status, 0);
  EXPECT_THAT(on_set("delete"), Ends(1, shown(ZAR_UPD_VOLSET_NOT_FOUND, {"AB0001"})));
}

}  // namespace
}  // namespace zar::test
