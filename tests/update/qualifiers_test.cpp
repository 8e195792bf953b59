#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::StartsWith;

class Qualifiers : public Qxtape {
 protected:
  void SetUp() override { given("create volume volser=AB0001 media=9tr"); }

  Outcome update(const std::string& groups) const {
    return qxtape("update volume volser=AB0001 " + groups);
  }
};

TEST_F(Qualifiers, AValueIsStoredByReplaceAndThenVerifies) {
  const char* const cases[][3] = {
      {"volseq=32767", "volseq", "32767"},
      {"usecnt=007", "usecnt", "7"},
      {"density=2147483647", "density", "2147483647"},
      {"clndate=01-feb-2020", "clndate", "120032"},
      {"loctime=01:00:00.05xyz", "loctime", "360005"},
      {"srvcdesc=\"a b,c\"", "srvcdesc", "A B,C"},
      {"slot=1234567", "slot", "123456"},
      {"slot=\"\"", "slot", ""},
      {"fbadtap=ye", "fbadtap", "Y"},
      {"fservice=inact", "fservice", "I"},
      {"media=4mm", "media", "8"},
      {"ldevtype=mt", "ldevtype", "2"},
      {"efstvol=cd0001", "efstvol", "CD0001"},
      {"file17=pay.roll", "file17, filegen, filever", "PAY.ROLL|1|0"},
  };
  for (const auto& [field, columns, stored] : cases) {
    const std::string group = std::string("=(") + field + ')';
    EXPECT_EQ(update("verify" + group).status, 2) << field;
    EXPECT_EQ(update("verify=n replace" + group).status, 0) << field;
    EXPECT_EQ(rows(std::string("select ") + columns + " from zar_vol"), stored);
    EXPECT_EQ(update("verify" + group).status, 0) << field;
  }
}

TEST_F(Qualifiers, ValuesThatAreRefused) {
  const std::tuple<const char*, const char*, uint32_t> cases[] = {
      {"volseq", "32768", ZAR_UPD_VOLSEQ_TOO_LARGE},
      {"evolseq", "-1", ZAR_UPD_EVOLSEQ_NOT_NUMERIC},
      {"density", "2147483648", ZAR_UPD_DENSITY_TOO_LARGE},
      {"aucode", "6", ZAR_UPD_AUCODE_INVALID},
      {"clndate", "01-FEB-20200", ZAR_UPD_CLNDATE_TOO_LONG},
      {"clndate", "30-FEB-2020", ZAR_UPD_CLNDATE_INVALID},
      {"loctime", "25:00", ZAR_UPD_LOCTIME_INVALID},
      {"fbadtap", "X", ZAR_UPD_FBADTAP_INVALID},
      {"media", "PAPER", ZAR_UPD_MEDIA_INVALID},
      {"ldevtype", "DISK9", ZAR_UPD_LDEVTYPE_INVALID},
      {"auopsys", "UNKNOWN", ZAR_UPD_AUOPSYS_INVALID},
      {"fstvol", "AB001", ZAR_UPD_FSTVOL_LENGTH},
      {"fstvol", "A-1", ZAR_UPD_FSTVOL_INVALID},
      {"efstvol", "A-1", ZAR_UPD_EFSTVOL_LENGTH},
  };
  for (const auto& [name, value, code] : cases) {
    EXPECT_THAT(update(formatted("verify=(%s=%s)", name, value)),
                Ends(2, shown(code, {"VERIFY.", value})));
  }
  EXPECT_THAT(update("verify=n replace=(fezar=x)"),
              Ends(2, shown(ZAR_UPD_FEZAR_INVALID, {"REPLACE.", "X"})));
  EXPECT_THAT(qxtape("create volume volser=AB0002 media=9tr lbltype=unk"),
              Ends(2, shown(ZAR_UPD_LBLTYPE_INVALID, {"", "UNK"})));
}

TEST_F(Qualifiers, EveryFaultIsReportedAndAnOldNameIsOnlyAWarning) {
  const std::string renamed = shown(ZAR_UPD_MEDIA_RENAMED, {"3490CART", "CART"});
  EXPECT_THAT(qxtape("add volume volser=AB0002 fclean=x vendor media=3490cart"),
              Ends(2, renamed + shown(ZAR_UPD_VENDOR_NO_VALUE, {""}) +
                          shown(ZAR_UPD_FCLEAN_INVALID, {"", "X"})));
  EXPECT_THAT(qxtape("add volume volser=AB0002 media=3490cart ldevtype=ts"),
              Ends(0, StartsWith(renamed + shown(ZAR_UPD_LDEVTYPE_RENAMED, {"TS", "MT"}))));
  EXPECT_EQ(rows("select media, ldevtype from zar_vol where volser = 'AB0002'"), "38|2");
}

TEST_F(Qualifiers, ANameVerifiesItsGenerationToo) {
  site.sql("update zar_vol set file17 = 'PAY', filegen = 3");
  EXPECT_THAT(update("verify=(file17=pay)"), Ends(2, StartsWith("VOLSER=AB0001 failed verif")));
}

TEST_F(Qualifiers, AValueThatIsTooLongIsNotTakenForAbsent) {
  const std::string add = "add volume volser=AB0002 media=9tr vendor=";
  EXPECT_THAT(qxtape(add + std::string(133, 'X')), Ends(2, shown(ZAR_UPD_VALUE_TOO_LONG)));
  EXPECT_THAT(update("verify=(vendor=" + std::string(133, 'X') + ')'),
              Ends(2, shown(ZAR_UPD_VALUE_TOO_LONG)));
  given(add + std::string(132, 'X'));
}

}  // namespace
}  // namespace zar::test
