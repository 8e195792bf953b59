#include "tests/update/conversation.h"
#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using NewVolumes = Qxtape;

TEST_F(NewVolumes, CreateMakesAScratchSetForEachVolume) {
  EXPECT_THAT(
      qxtape("create volume volser=(ab0099:2,SINGLE) media=cart density=38000 vendor=acme lbl=sl"),
      Ends(0,
           "CREATE VOLUME performed for VOLSER=AB0099.\n"
           "CREATE VOLUME performed for VOLSER=AB0100.\n"
           "CREATE VOLUME performed for VOLSER=SINGLE.\n" +
               shown(ZAR_UPD_CREATE_TOTALS, {3, 0})));
  EXPECT_EQ(rows("select volser, fstvol from zar_vol order by 1"),
            "AB0099|AB0099 AB0100|AB0100 SINGLE|SINGLE");
  EXPECT_EQ(rows("select distinct volseq, evolseq, media, density, vendor, fservice, "
                 "fbadtap || ferase || fezar || fclean || \"full\", location, aupgmid, auopsys, "
                 "bthdate, audate from zar_vol"),
            "1|1|38|38000|ACME|A|NNNNN||ZARUPDTE|5|" + today() + '|' + today());
  EXPECT_EQ(
      rows("select count(*), volcnt, filecnt, lbltype, fscratch, fmount || fopen || fabort || "
           "ftemp, protsys, protwld, aupgmid from zar_volset join (select volser from zar_vol) "
           "on volser = fstvol"),
      "3|1|0|2|Y|NNNN|NNNN|NNNN|ZARUPDTE");
}

TEST_F(NewVolumes, CreatePassesOverSerialsThatAVolumeOrASetHolds) {
  given("create volume volser=(AB0002:2,AB001A) media=cart");
  given("add volume volser=AB0004 media=cart");
  site.sql("delete from zar_vol where volser = 'AB0003'");
  EXPECT_THAT(qxtape("create volume volser=AB0001:20 media=9tr log=failed"),
              Ends(2,
                   "No CREATE VOLUME for VOLSER=AB0002.  VOLUME exists.\n"
                   "No CREATE VOLUME for VOLSER=AB0002.  VOLSET exists.\n"
                   "No CREATE VOLUME for VOLSER=AB0003.  VOLSET exists.\n"
                   "No CREATE VOLUME for VOLSER=AB0004.  VOLUME exists.\n" +
                       shown(ZAR_UPD_CREATE_TOTALS, {17, 3})));
  EXPECT_EQ(rows("select media, count(*) from zar_vol group by 1"), "5|17 38|3");
}

TEST_F(NewVolumes, AddNumbersOnlyTheNewSerials) {
  given("add volume volser=AB0002 media=cart");
  EXPECT_THAT(qxtape("add volume volser=AB0001:AB0004 media=cart fstvol=AB0001 volseq=5 log=f"),
              Ends(2, "No ADD VOLUME for VOLSER=AB0002.  VOLUME exists.\n" +
                          shown(ZAR_UPD_ADD_TOTALS, {3, 1})));
  EXPECT_EQ(rows("select volser, fstvol, efstvol, volseq from zar_vol order by 1"),
            "AB0001|AB0001|AB0001|5 AB0002|AB0002|AB0002|1 AB0003|AB0001|AB0003|6 "
            "AB0004|AB0001|AB0004|7");
  EXPECT_EQ(rows("select count(*) from zar_volset"), "0");
}

TEST_F(NewVolumes, AddLogsAnExistingSerialOfNumberZeroToo) {
  given("add volume volser=AB0000 media=cart");
  EXPECT_THAT(qxtape("add volume volser=AB0000:AB0001 media=cart log=f"),
              Ends(2, "No ADD VOLUME for VOLSER=AB0000.  VOLUME exists.\n" +
                          shown(ZAR_UPD_ADD_TOTALS, {1, 1})));
}

TEST_F(NewVolumes, AddRefusesNumberingThatWouldWrap) {
  const std::string add = "add volume volser=(AB0001:AB0002,CD0001) media=cart volseq=32766";
  EXPECT_THAT(qxtape(add), Ends(2, shown(ZAR_UPD_VOLSEQ_TOO_LARGE, {"", 32768})));
  EXPECT_EQ(rows("select count(*) from zar_vol"), "0");

  given("add volume volser=AB0002 media=cart");
  qxtape(add);
  EXPECT_EQ(rows("select volseq from zar_vol order by volser"), "32766 1 32767");
}

TEST_F(NewVolumes, RangesThatAreRefused) {
  const std::pair<const char*, std::string> cases[] = {
      {"create volume", shown(ZAR_UPD_VOLSER_MISSING, {""})},
      {"create volume volser=ABC1:5", shown(ZAR_UPD_VOLSER_LENGTH, {"", "ABC1"})},
      {"create volume volser=AB-123", shown(ZAR_UPD_VOLSER_INVALID, {"", "AB-123"})},
      {"create volume volser=:5", shown(ZAR_UPD_RANGE_WITHOUT_FIRST)},
      {"create volume volser=ABC100:", shown(ZAR_UPD_COUNT_MISSING, {"ABC100:"})},
      {"create volume volser=ABC100:5X", shown(ZAR_UPD_COUNT_NOT_NUMERIC, {"5X"})},
      {"create volume volser=ABC100:0", shown(ZAR_UPD_COUNT_OUT_OF_RANGE, {"0"})},
      {"create volume volser=ABC998:3", shown(ZAR_UPD_COUNT_OUT_OF_RANGE, {"3"})},
      {"create volume volser=ABCDEF:2", shown(ZAR_UPD_COUNT_OUT_OF_RANGE, {"2"})},
      {"create volume volser=000000:1000000", shown(ZAR_UPD_COUNT_OUT_OF_RANGE, {"1000000"})},
      {"create volume volser=000001:4294967297", shown(ZAR_UPD_COUNT_OUT_OF_RANGE, {"4294967297"})},
      {"add volume volser=ABC100:", shown(ZAR_UPD_RANGE_WITHOUT_LAST)},
      {"add volume volser=ABC100:5", shown(ZAR_UPD_VOLSER_LENGTH, {"", "5"})},
      {"add volume volser=ABC105:ABC100", shown(ZAR_UPD_RANGE_INVALID, {"ABC105:ABC100"})},
      {"add volume volser=ABC100:ABD105", shown(ZAR_UPD_RANGE_INVALID, {"ABC100:ABD105"})},
      {"add volume volser=ABC100:AB1005", shown(ZAR_UPD_RANGE_INVALID, {"ABC100:AB1005"})},
      {"add volume volser=(032760:032770,032770:032780)", shown(ZAR_UPD_RANGES_OVERLAP)},
  };
  for (const auto& [command, message] : cases) {
    EXPECT_THAT(qxtape(command + std::string(" media=cart")), Ends(2, message)) << command;
  }
  EXPECT_THAT(qxtape("create volume volser=AB0001"), Ends(2, shown(ZAR_UPD_MEDIA_MISSING)));
  EXPECT_EQ(rows("select count(*) from zar_vol"), "0");
}

TEST_F(NewVolumes, EachRangeIsConfirmedUntilAllOrQuit) {
  const auto counts = [](int count) { return shown(ZAR_UPD_CREATE_RANGE_COUNTS, {count, 0}); };
  const std::string again = "Perform CREATE VOLUME for VOLSER=BB0001? ";
  EXPECT_THAT(
      qxtape("create volume volser=(AA0001:2,BB0001,CC0001) media=cart confirm=y log=n",
             "no\n\nwhat\na\n"),
      Ends(0, counts(2) + "Perform CREATE VOLUME for VOLSERs AA0001 thru AA0002? " + counts(1) +
                  again + again + again + shown(ZAR_UPD_CREATE_TOTALS, {2, 0})));
  for (const char* typed : {"q\ny\n", ""}) {
    EXPECT_THAT(qxtape("create volume volser=(DD0001,EE0001) media=cart confirm=y", typed),
                Ends(1, EndsWith("DD0001? " + shown(ZAR_UPD_CREATE_TOTALS, {0, 0}))));
  }
  EXPECT_EQ(rows("select volser from zar_vol order by 1"), "BB0001 CC0001");
}

TEST_F(NewVolumes, ASerialTakenDuringThePromptCountsAsExisting) {
  given("create volume volser=ZZ0001 media=cart");
  Conversation create(program(), "create volume volser=AB0001:3 media=9tr confirm=y");
  ASSERT_TRUE(create.asks("thru AB0003? "));
  site.sql("update zar_volset set fstvol = 'AB0002'");
  create.type("y");
  EXPECT_THAT(create.finish(), Ends(2, AllOf(HasSubstr("VOLSER=AB0002.  VOLSET exists.\n"),
                                             EndsWith(shown(ZAR_UPD_CREATE_TOTALS, {2, 1})))));
  EXPECT_EQ(rows("select volser from zar_vol order by 1"), "AB0001 AB0003 ZZ0001");
}

TEST_F(NewVolumes, AnInterruptLeavesWholeVolumesAndLogsEachOfThem) {
  given("create volume volser=ZZZZZZ media=cart");
  Conversation create(program(), "create volume volser=000001:999999 media=cart");
  ASSERT_TRUE(eventually([&] { return site.sql("select 1 from zar_vol limit 3").size() == 3; }));
  create.interrupt();
  const Outcome outcome = create.finish();

  const std::string last = rows("select max(volser) from zar_vol where volser < 'Z'");
  EXPECT_THAT(outcome, Ends(1, EndsWith("VOLSER=" + last + ".\n" + shown(ZAR_UPD_INTERRUPTED))));
  EXPECT_EQ(rows("select volser from zar_vol order by 1"),
            rows("select fstvol from zar_volset order by 1"));
}

}  // namespace
}  // namespace zar::test
