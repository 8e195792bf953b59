#include <cstdio>

#include "support/text.h"
#include "tests/support/terminal.h"
#include "tests/vault/vault_site.h"

namespace zar::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

class Descriptors : public VaultTest {
 protected:
  Descriptors() {
    add_step(1, 2);
    add_step(2, 3);
    add_step(1, 3, "permanent = 'Y'", "END OF YEAR");
  }

  static int run(const char* verb, const Texts& columns) {
    return vcd_api(request(verb, "VCD", columns).get());
  }

  Texts stored() const {
    return sql(
        "SELECT schedule, filename, cprogram, sepdsn, sepjob, abend FROM zar_vcd ORDER BY 2");
  }

  // What a selection writes to an output handle.
  std::string streamed(KPDDAT& asked) const {
    asked.outhandle = std::fopen(site_.path("rows").c_str(), "w");
    EXPECT_EQ(VCD_Select(&asked), 0);
    std::fclose(asked.outhandle);
    return site_.read("rows");
  }
};

TEST_F(Descriptors, DefineAlterListAndDelete) {
  EXPECT_EQ(run("DEFINE", {"CPROGRAM='Payroll'", "FILENAME=pay*.dat", "SCHEDULE=END OF YEAR",
                           "ABEND=YES", "CUSERID=ME"}),
            0);
  EXPECT_THAT(stored(), ElementsAre("END OF YEAR|PAY*.DAT|Payroll|Y|N|Y"));
  EXPECT_THAT(sql("SELECT cdate, cuserid, ldate = cdate AND ltime = ctime FROM zar_vcd"),
              ElementsAre(formatted("%d|OPER1|1", day(0))));

  sql("UPDATE zar_vcd SET ldate = 0, luserid = ''");
  const auto alter = request("ALTER", "VCD",
                             {"SCHEDULE=WEEKLY", "SEPJOB=YES", "FILENAME=pay*.dat",
                              "CPROGRAM=Payroll", "CUSERID=O'NEIL", "CDATE=124060"});
  EXPECT_EQ(vcd_api(alter.get()), 0);
  EXPECT_STREQ(alter->ncols, "2");
  EXPECT_THAT(stored(), ElementsAre("WEEKLY|PAY*.DAT|Payroll|Y|Y|Y"));

  const Texts key = {"FILENAME=PAY*.DAT", "CPROGRAM=Payroll"};
  const Terminal terminal;
  EXPECT_EQ(run("LIST", key), 0);
  EXPECT_THAT(
      terminal.out(),
      MatchesRegex("VAULT CRITERIA DESCRIPTOR\n\nFILENAME:\nPAY\\*.DAT\n\nCPROGRAM:\nPayroll\n\n"
                   "SCHEDULE:\nWEEKLY\n\nSEPDSN SEPJOB ABEND\n   Y      Y     Y\n\n"
                   "Created on 29-FEB-2024 at [0-9:.]+ by O'NEIL\n\n"
                   "Last Modified on ..-...-.... at [0-9:.]+ by OPER1\n\n"
                   "  -- End of Report --\n\n"));

  EXPECT_EQ(run("DELE", key), 0);
  EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(Descriptors, ARefusedRequestChangesNothingAndSaysWhy) {
  add_descriptor("F", "P");
  const struct {
    const char* verb;
    Texts columns;
    std::string told;
  } cases[] = {
      {"DELETE", {"FILENAME=F"}, "both FILENAME and CPROGRAM"},
      {"delete", {"FILENAME=F", "CPROGRAM=P"}, ""},
      {"DEFINE", {"FILENAME=G", "CPROGRAM=P"}, "needs a SCHEDULE"},
      {"DEFINE", {"FILENAME=G", "CPROGRAM=P", "SCHEDULE=DAILY"}, "schedule DAILY is not defined"},
      {"ALTER", {"FILENAME=F", "CPROGRAM=P", "ABEND=Y", "SCHEDULE=' OR ''='"}, "is not defined"},
      {"ALTER", {"FILENAME=F", "CPROGRAM=P", "ABEND=Y", "sepjob=Y"}, "no column sepjob"},
      {"ALTER", {"FILENAME=F", "CPROGRAM=P", "ABEND=Y", "CDATE=TODAY"}, "no column CDATE"},
      {"ALTER",
       {"FILENAME=G", "CPROGRAM=P", "ABEND=Y"},
       "WHERE: FILENAME = 'G' AND CPROGRAM = 'P'\n"},
      {"DELETE", {"FILENAME=*", "CPROGRAM=P"}, "WHERE FILENAME = '*' AND CPROGRAM = 'P'\n"},
      {"LIST", {"FILENAME=G", "CPROGRAM=P"}, "VCD Lookup Failed: FILENAME = 'G'"},
  };
  for (const auto& [verb, columns, told] : cases) {
    site_.write("tape/log/messages.log", "");
    const Terminal terminal;
    EXPECT_EQ(run(verb, columns), 1) << told;
    EXPECT_THAT(site_.message_log() + terminal.err(), HasSubstr(told));
    EXPECT_THAT(stored(), ElementsAre("WEEKLY|F|P|N|N|N"));
  }

  const auto hostile = request("DELETE", "VCD", {"FILENAME=F", "CPROGRAM=P"});
  assign_terminated(hostile->colop[0], "--");
  EXPECT_EQ(vcd_api(hostile.get()), 1);
}

TEST_F(Descriptors, ALongFileNameIsNotTakenForItsBeginning) {
  const std::string shown(79, 'F');
  add_descriptor(shown);
  add_descriptor(shown + "MORE");
  EXPECT_EQ(run("DELETE", {"FILENAME=" + shown + "MORE", "CPROGRAM=*"}), 0);
  EXPECT_THAT(sql("SELECT filename FROM zar_vcd"), ElementsAre(shown));
}

TEST_F(Descriptors, SelectAnswersTheFirstStreamsAllOrListsTheSchedules) {
  add_descriptor("PAY2");
  add_descriptor("PAY1");
  add_descriptor("OTHER");
  add_step(1, 2, "permanent = 'Y'", "");

  const auto first = request("SELECT", "VCD", {"FILENAME=PAY*"});
  EXPECT_EQ(VCD_Select(first.get()), 0);
  EXPECT_STREQ(first->ncols, "12");
  EXPECT_STREQ(first->colval[1], "PAY1");

  const auto all = request("SELECT", "VCD", {"FILENAME=PAY*"});
  EXPECT_THAT(streamed(*all), MatchesRegex("SCHEDULE,FILENAME,.*,CREATEDATE,.*,UPDATEUSER\r\n"
                                           "WEEKLY,PAY1 .*\r\nWEEKLY,PAY2 .*\r\n"));
  EXPECT_STREQ(all->nrows, "2");

  const auto pick = request("SELECT", "VCD", {"SCHEDULE="});
  pick->reqflags = KPD_PICK_LIST;
  EXPECT_THAT(streamed(*pick), testing::AnyOf("END OF YEAR\nWEEKLY\n", "WEEKLY\nEND OF YEAR\n"));
  EXPECT_STREQ(pick->nrows, "2");
}

TEST_F(Descriptors, DefaultsAndTypedValues) {
  const auto asked = request("DEFINE", "VCD");
  EXPECT_EQ(VCD_GetDefaults(asked.get()), 0);
  EXPECT_THAT(Texts(asked->colval, asked->colval + getNbrCols(asked.get())),
              ElementsAre("", "", "", "Y", "N", "N", MatchesRegex("..-...-...."), testing::_,
                          "OPER1", asked->colval[6], asked->colval[7], "OPER1"));
  EXPECT_THAT(std::span(asked->colflags, VCD_NCOLS), Each(KPD_DEFAULTED));

  for (auto [text, result] : {std::pair<std::string, int>{"SEPDSN=y", 0},
                              {"SEPDSN=X", 1},
                              {"sepdsn=Y", 1},
                              {"SEPDSN", 1},
                              {"FILENAME=" + std::string(80, 'F'), 1}}) {
    EXPECT_EQ(VCD_ValidateValues(text.data()), result) << text;
  }
}

}  // namespace
}  // namespace zar::test
