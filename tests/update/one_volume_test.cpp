#include "tests/update/conversation.h"
#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::EndsWith;

class OneVolume : public Qxtape {
 protected:
  void SetUp() override {
    given(
        "add volume volser=AB0001:AB0003 fstvol=AB0001 media=cart usecnt=40 clncnt=2 prerrc=1 "
        "pwerrc=2 trerrc=3 twerrc=4 prerri=5 fclean=y ferase=y");
  }

  std::string second(const std::string& columns) const {
    return rows("select " + columns + " from zar_vol where volser = 'AB0002'");
  }
  static std::string counts(int processed, int failed) {
    return shown(ZAR_UPD_VOLUME_COUNTS, {processed, failed});
  }
};

TEST_F(OneVolume, CheckinWarnsOfTheOthersThatAreCheckedOut) {
  EXPECT_THAT(qxtape("checkout volume volser=AB0002 location=offsite-vault-a verify=n"),
              Ends(0, "CHECKOUT VOLUME performed for VOLSER=AB0002.\n" + counts(1, 0)));
  EXPECT_EQ(second("location, locdate"), "OFFSITE-|" + today());

  given("checkout volume volser=AB0003 location=bank verify=n");
  site.sql("update zar_vol set locdate = 0");
  EXPECT_THAT(qxtape("checkin volume volser=AB0002 verify=(location=offsite-)"),
              Ends(0, shown(ZAR_UPD_VOLUME_STILL_AWAY, {"AB0003", "AB0001"}) +
                          "CHECKIN VOLUME performed for VOLSER=AB0002.\n" + counts(1, 0)));
  EXPECT_EQ(second("location, locdate"), "|" + today());
}

TEST_F(OneVolume, LocationIsNeverTakenFromInsideVerify) {
  given("checkout volume volser=AB0002 location=a verify=n");
  EXPECT_THAT(qxtape("checkout volume volser=AB0002 verify=(location=a)"),
              Ends(2, shown(ZAR_UPD_LOCATION_MISSING, {""})));
  given("checkout volume volser=AB0002 verify=(location=a) location=b");
  EXPECT_EQ(second("location"), "B");
}

TEST_F(OneVolume, CleanAndErase) {
  given("clean volume volser=AB0002 verify=n");
  given("erase volume volser=AB0002 verify=n");
  EXPECT_EQ(
      second("ferase, fclean, clnuse, clncnt, prerrc + pwerrc + trerrc + twerrc, prerri, clndate"),
      "N|N|40|3|0|5|" + today());

  site.sql("update zar_vol set clncnt = 32767");
  given("clean volume volser=AB0002 verify=n");
  EXPECT_EQ(second("clncnt"), "32767");
}

TEST_F(OneVolume, WhatIsNotDoneChangesNothing) {
  const std::string before = second("*");
  const std::string prompt = "Perform ERASE VOLUME for VOLSER=AB0002? ";
  EXPECT_THAT(qxtape("erase volume volser=AB0002 verify=(usecnt=41)"),
              Ends(1, "VOLSER=AB0002 failed verification for ERASE VOLUME.\n" + counts(0, 1)));
  EXPECT_THAT(qxtape("erase volume volser=AB0002 verify=n confirm=y", "n\n"),
              Ends(1, prompt + counts(0, 1)));
  EXPECT_THAT(qxtape("erase volume volser=AB0002"), Ends(2, shown(ZAR_UPD_VERIFY_MISSING)));
  EXPECT_THAT(qxtape("erase volume verify=n"), Ends(2, shown(ZAR_UPD_VOLSER_MISSING, {""})));
  EXPECT_THAT(qxtape("checkout volume volser=AB0002 location= verify=n"),
              Ends(2, shown(ZAR_UPD_LOCATION_NO_VALUE, {""})));
  for (const std::string verb : {"erase", "clean"}) {
    EXPECT_THAT(qxtape(verb + " volume volser=ZZ0001 verify=n"),
                Ends(1, shown(ZAR_UPD_VOLUME_NOT_FOUND, {"ZZ0001"})));
  }
  EXPECT_EQ(second("*"), before);
}

TEST_F(OneVolume, NoValueThatWasTypedIsPassedOver) {
  const std::string before = second("*");
  for (const std::string command :
       {"checkin volume", "checkout volume location=a", "clean volume", "erase volume"}) {
    EXPECT_THAT(qxtape(command + " volser=(AB0002,AB0003) verify=n"),
                Ends(2, shown(ZAR_UPD_SEVERAL_VALUES, {"", "VOLSER"})));
  }
  const std::string erase = "erase volume volser=AB0002 ";
  EXPECT_THAT(qxtape(erase + "verify=(usecnt=40,usecnt=41)"),
              Ends(2, shown(ZAR_UPD_SEVERAL_VALUES, {"VERIFY.", "USECNT"})));
  EXPECT_THAT(qxtape(erase + "verify=n verify=(usecnt=41)"), Ends(1, EndsWith(counts(0, 1))));
  EXPECT_EQ(second("*"), before);
}

TEST_F(OneVolume, AChangeMadeDuringThePromptIsBuiltOn) {
  Conversation clean(program(), "clean volume volser=AB0002 verify=n confirm=y");
  ASSERT_TRUE(clean.asks("VOLSER=AB0002? "));
  given("update volume volser=AB0002 replace=(usecnt=41,clncnt=9,vendor=acme) verify=n");
  clean.type("y");
  EXPECT_EQ(clean.finish().status, 0);
  EXPECT_EQ(second("clnuse, clncnt, vendor"), "41|10|ACME");
}

TEST_F(OneVolume, VerifyHoldsAtTheMomentOfTheChange) {
  Conversation clean(program(), "clean volume volser=AB0002 verify=(usecnt=40) confirm=y");
  ASSERT_TRUE(clean.asks("VOLSER=AB0002? "));
  site.sql("update zar_vol set usecnt = 41");
  clean.type("y");
  EXPECT_THAT(clean.finish(),
              Ends(1, EndsWith("failed verification for CLEAN VOLUME.\n" + counts(0, 1))));
  EXPECT_EQ(second("clncnt"), "2");
}

TEST_F(OneVolume, AnInterruptDuringThePromptOverridesTheAnswer) {
  Conversation clean(program(), "clean volume volser=AB0002 verify=n confirm=y");
  ASSERT_TRUE(clean.asks("VOLSER=AB0002? "));
  clean.interrupt();
  clean.type("y");
  EXPECT_THAT(clean.finish(), Ends(1, EndsWith("? " + shown(ZAR_UPD_INTERRUPTED))));
  EXPECT_EQ(second("clncnt"), "2");
}

}  // namespace
}  // namespace zar::test
