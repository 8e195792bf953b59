#include "tests/update/conversation.h"
#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// AB0001 is inactive and scratch, AB0002 active and scratch, AB0003 inactive and in use, AB0004
// active and in use, and AB0005 inactive with no set.
class StoredVolumes : public Qxtape {
 protected:
  void SetUp() override {
    given("create volume volser=AB0001:5 media=cart");
    site.sql(
        "update zar_vol set fservice = 'I' where volser in ('AB0001', 'AB0003', 'AB0005');"
        "update zar_vol set aupgmid = 'OTHER', aucode = 3;"
        "update zar_volset set fscratch = 'N' where fstvol in ('AB0003', 'AB0004');"
        "delete from zar_volset where fstvol = 'AB0005'");
  }

  std::string volumes() const { return rows("select volser from zar_vol order by 1"); }
  std::string sets() const { return rows("select fstvol from zar_volset order by 1"); }
};

TEST_F(StoredVolumes, DeleteTakesInactiveScratchVolumesAndLeavesTheirSets) {
  EXPECT_THAT(qxtape("delete volume volser=AB0001:AB0009 verify=n"),
              Ends(2,
                   "No DELETE VOLUME for VOLSER=AB0002.  VOLUME is ACTIVE.\n"
                   "No DELETE VOLUME for VOLSER=AB0003.  VOLUME SET not SCRATCH.\n"
                   "No DELETE VOLUME for VOLSER=AB0004.  VOLUME is ACTIVE.\n"
                   "DELETE VOLUME performed for VOLSER=AB0001.\n"
                   "DELETE VOLUME performed for VOLSER=AB0005.\n" +
                       shown(ZAR_UPD_DELETE_TOTALS, {2, 3})));
  EXPECT_EQ(volumes(), "AB0002 AB0003 AB0004");
  EXPECT_EQ(sets(), "AB0001 AB0002 AB0003 AB0004");
}

TEST_F(StoredVolumes, RemoveTakesTheScratchSetThatAVolumeHeads) {
  EXPECT_THAT(qxtape("remove volume volser=AB0001:AB0003 verify=n"),
              Ends(2,
                   "REMOVE VOLUME for VOLSER=AB0002.  VOLUME is ACTIVE.\n"
                   "REMOVE VOLUME for VOLSER=AB0003.  VOLUME is not SCRATCH.\n"
                   "REMOVE VOLUME performed for VOLSER=AB0001.\n" +
                       shown(ZAR_UPD_REMOVE_TOTALS, {1, 2})));
  EXPECT_EQ(sets(), "AB0002 AB0003 AB0004");

  site.sql("update zar_vol set fstvol = 'AB0002' where volser = 'AB0003'");
  given("remove volume volser=(AB0003,AB0005) verify=n");
  EXPECT_EQ(volumes(), "AB0002 AB0004");
  EXPECT_EQ(sets(), "AB0002 AB0003 AB0004");
}

TEST_F(StoredVolumes, ActivateAndDeactivateChangeTheStateAndTheStamp) {
  EXPECT_THAT(qxtape("deactivate volume volser=AB0001:AB0004 verify=n log=failed"),
              Ends(2,
                   "DEACTIVATE VOLUME for VOLSER=AB0001.  VOLUME is INACTIVE.\n"
                   "DEACTIVATE VOLUME for VOLSER=AB0003.  VOLUME is INACTIVE.\n"
                   "DEACTIVATE VOLUME for VOLSER=AB0004.  VOLUME is not SCRATCH.\n" +
                       shown(ZAR_UPD_DEACTIVATE_TOTALS, {1, 3})));
  EXPECT_THAT(qxtape("activate volume volser=AB0003:AB0004 verify=n confirm=y", "y\n"),
              Ends(2, "VOLSER=AB0004 already active.  ACTIVATE VOLUME ignored.\n" +
                          shown(ZAR_UPD_ACTIVATE_RANGE_COUNTS, {1, 1}) +
                          "Perform ACTIVATE VOLUMES for VOLSERs AB0003 thru AB0004? "
                          "ACTIVATE VOLUME performed for VOLSER=AB0003.\n" +
                          shown(ZAR_UPD_ACTIVATE_TOTALS, {1, 1})));
  EXPECT_EQ(rows("select fservice, aupgmid, aucode from zar_vol order by volser"),
            "I|OTHER|3 I|ZARUPDTE|3 A|ZARUPDTE|3 A|OTHER|3 I|OTHER|3");
}

TEST_F(StoredVolumes, UpdateReplacesInTheVolumesOfTheRangeThatVerify) {
  given("create volume volser=AB001A media=cart");
  EXPECT_THAT(qxtape("update volume volser=AB0001:AB0099 verify=(fservice=a,media=cart) "
                     "replace=(vendor=o'neil,usecnt=7) log=selected"),
              Ends(2,
                   "UPDATE VOLUME performed for VOLSER=AB0002.\n"
                   "UPDATE VOLUME performed for VOLSER=AB0004.\n" +
                       shown(ZAR_UPD_UPDATE_TOTALS, {2, 3})));
  EXPECT_EQ(rows("select volser, vendor, usecnt, media from zar_vol where vendor <> '' order by 1"),
            "AB0002|O'NEIL|7|38 AB0004|O'NEIL|7|38");
}

TEST_F(StoredVolumes, TheKeyIsNeverTakenFromInsideReplace) {
  given("update volume replace=(volser=NEW001) verify=(volser=AB0001) volser=AB0001");
  EXPECT_THAT(qxtape("update volume replace=(volser=AB0002) verify=n"),
              Ends(2, shown(ZAR_UPD_VOLSER_MISSING, {""})));
  EXPECT_THAT(qxtape("update volume volser=AB0003 replace=(volser=AB0002) verify=n"),
              Ends(2, HasSubstr(text(ZAR_DB_DUPLICATE_KEY))));
  EXPECT_EQ(volumes(), "AB0002 AB0003 AB0004 AB0005 NEW001");
}

TEST_F(StoredVolumes, UpdateAsksForEachVolumeAndQuitEndsOnlyItsRange) {
  EXPECT_THAT(qxtape("update volume volser=(AB0001:AB0004,AB0005) replace=(slot=7) verify=n conf=y",
                     "y\nn\nq\ny\n"),
              Ends(0, EndsWith("Perform UPDATE VOLUME for VOLSER=AB0005? "
                               "UPDATE VOLUME performed for VOLSER=AB0005.\n" +
                               shown(ZAR_UPD_UPDATE_TOTALS, {5, 0}))));
  EXPECT_EQ(rows("select volser from zar_vol where slot = '7' order by 1"), "AB0001 AB0005");
}

TEST_F(StoredVolumes, OnlyASingleSerialIsMissed) {
  EXPECT_THAT(qxtape("delete volume volser=(ZZ0001:ZZ0001,AB0001) verify=n"),
              Ends(1, shown(ZAR_UPD_VOLUME_NOT_FOUND, {"ZZ0001"})));
  EXPECT_THAT(qxtape("delete volume volser=ZZ0001:ZZ0009 verify=n"),
              Ends(0, shown(ZAR_UPD_DELETE_TOTALS, {0, 0})));
  EXPECT_THAT(qxtape("delete volume volser=AB0001"), Ends(2, shown(ZAR_UPD_VERIFY_MISSING)));
}

TEST_F(StoredVolumes, ATapeWrittenDuringThePromptIsKept) {
  Conversation remove(program(), "remove volume volser=AB0001:AB0005 verify=n confirm=y log=f");
  ASSERT_TRUE(remove.asks("thru AB0005? "));
  site.sql("update zar_volset set fscratch = 'N' where fstvol = 'AB0001'");
  remove.type("yes");
  EXPECT_THAT(remove.finish(),
              Ends(2, EndsWith("? REMOVE VOLUME for VOLSER=AB0001.  VOLUME is not SCRATCH.\n" +
                               shown(ZAR_UPD_REMOVE_TOTALS, {1, 4}))));
  EXPECT_EQ(volumes(), "AB0001 AB0002 AB0003 AB0004");
}

TEST_F(StoredVolumes, AVolumeDeletedDuringThePromptEndsTheCommand) {
  Conversation activate(program(), "activate volume volser=AB0001:AB0005 verify=n confirm=y");
  ASSERT_TRUE(activate.asks("thru AB0005? "));
  site.sql("delete from zar_vol where volser = 'AB0003'");
  activate.type("y");
  EXPECT_THAT(activate.finish(), Ends(1, EndsWith(shown(ZAR_UPD_VOLUME_NOT_FOUND, {"AB0003"}))));
  EXPECT_EQ(rows("select volser from zar_vol where fservice = 'I'"), "AB0005");
}

TEST_F(StoredVolumes, TestModeLogsAndCountsAndChangesNothing) {
  const std::string before = rows("select * from zar_vol, zar_volset");
  EXPECT_THAT(qxtape("maint test remove volume volser=AB0001 verify=n"),
              Ends(0, "REMOVE VOLUME performed for VOLSER=AB0001.\n" +
                          shown(ZAR_UPD_REMOVE_TOTALS, {1, 0})));
  given("maint test create volume volser=CD0001:3 media=cart");
  given("maint test clean volume volser=AB0002 verify=n");
  EXPECT_EQ(rows("select * from zar_vol, zar_volset"), before);
}

}  // namespace
}  // namespace zar::test
