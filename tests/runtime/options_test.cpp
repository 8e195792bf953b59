#include <gtest/gtest.h>

#include "support/text.h"
#include "tests/support/site.h"
#include "zar/zaropts.h"

namespace zar::test {
namespace {

constexpr std::string_view kTable = R"(QX_ZAR_ABE 2000/032
QX_ZAR_CDAY a
QX_ZAR_CJOB b
QX_ZAR_COMPANY "A company whose name is too long to fit"
QX_ZAR_CUSER cc
QX_ZAR_RCYCDAYS 45X
QX_ZAR_DCHG d
QX_ZAR_DATEFMT YYYY/DDD
QX_ZAR_LAB e
QX_ZAR_KEYTAPE PERMANENT
QX_ZAR_LCHG f
QX_ZAR_MIXEXP g
QX_ZAR_RP "CYCLE/3 x"
QX_ZAR_RO RULE,DCL,RMS,DCL
)";

// The status and every field, from the table with `from` replaced by `to`.
std::string options_read(std::string_view from = "", std::string_view to = "") {
  const Site site;
  site.write("tape/data/LNM_TABLE",
             std::string(kTable).replace(kTable.find(from), from.size(), to));
  OP_local o;
  const char* status = zaropts(&o) == ZAR_SUCCESS ? "read" : "failed";
  return formatted("%s|%.30s|%.11s|%d %c%c%c %d %c|%d %c%c%c %d %.3s", status, o.company, o.datefmt,
                   o.abe, o.cday, o.cjob, o.cuser, o.rcycdays, o.dchg, o.keytape, o.gumlabel,
                   o.lchg, o.mixexp, o.rperiod, o.roption);
}

TEST(Options, EachNameFillsItsField) {
  EXPECT_EQ(options_read(),
            "read|A company whose name is too lo|YYYY/DDD   |100032 abc 45 d|"
            "9999999 efg 9999003 321");
  EXPECT_TRUE(options_read("RULE,DCL,RMS,DCL", "RULE").ends_with(" 300"));
}

TEST(Options, AMissingNameOrABadDateLeavesTheRestAtTheirDefaults) {
  EXPECT_EQ(options_read("QX_ZAR_LAB", "OTHER"),
            "failed|A company whose name is too lo|YYYY/DDD   |100032 abc 45 d|"
            "9992001 NNW 9992001 210");
  EXPECT_EQ(options_read("2000/032", "soon"),
            "failed|                              |MM-DD-YYYY |9992001 NNY 0 N|"
            "9992001 NNW 9992001 210");
}

}  // namespace
}  // namespace zar::test
