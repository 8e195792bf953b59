#include <gtest/gtest.h>

#include <cstdlib>

#include "support/text.h"
#include "tests/command/parsing.h"
#include "tests/support/terminal.h"
#include "zar/zarctape.h"

namespace zar::test {
namespace {

std::vector<Accepted> every_verb() {
  std::vector<Accepted> cases = {
      {"MAINT", "_VERB=MAINT; INTERUPD=MAINT; REST_OF_LINE:absent; LOG:absent"},
      {"MAINT CO DS LOG T", "CONFIRM:default=Y; DSQL:default=Y; LOG:default=ALL; TEST"},
      {"MAINTAIN CO=N DA=YMD DS=B LOG=FAILED P=ANN CLEAN VOLUME LOG=N",
       "CONFIRM:negated; DATEFMT=YMD; DSQL=B; LOG=FAILED; PROFILE=ANN; "
       "REST_OF_LINE=CLEAN VOLUME LOG=N"},
      {"ADDX \"A  B\"", "VERB=ADDX; REST_OF_LINE=\"A  B\""},
      {"LIST VOLUME", "VERB=SHOW"},
      {"ALTER O CD=N CO=\"A B\" D=Y M=W RC=3 RO=(RMS,D)",
       "_VERB=SET; WHAT=OPTIONS; CDAY:negated; COMPANY=A B; DCHG=Y; MIXEXP=W; RCYCDAYS=3; "
       "ROPTION=RMS|D"},
      {"CLIENT", "_VERB=CLIENT; MAXCONTEXTS:absent"},
      {"CLIENT B LI=5 LO O M",
       "BRIEF; LINES=5; LOG:default=ZARCLIENT.LOG; OUT:default=ZARCLIENT.LOG; "
       "MAXCONTEXTS:default=16"},
      {"SERVER B=X I L O M T",
       "_VERB=SERVER; BRIEF=X; INITWAIT:default=0S; LOG:default=0S; OUT:default=ZARSERVER.LOG; "
       "MAXCLIENTS:default=20; THREADS:default=1"},
      {"SHUTDOWN SERVER NOW", "_VERB=SHUTDOWN; OBJECT=SERVER NOW"},
      {"TAPER L T=N MT0 X", "_VERB=TAPER; LOG:default=STDOUT; TRACE:negated; OBJECT=MT0 X"},
      {"FILE_REPORT B O=CUSERID", "_VERB=FILE_REPORT; BY; ORDER=CUSERID"},
      {"REPORT FILE O", "_VERB=FILE_REPORT; ORDER:default=FILENAME"},
      {"REPORT VOLUME DS", "_VERB=INV_REPORT; DSQL:default=Y"},
      {"REPORT VOLSET V=A F=B O", "_VERB=VOLSET_REPORT; VOLSER=A; ORDER:default=FILENAME"},
      {"VOLSET_REPORT O=FSTVOL", "ORDER=FSTVOL"},
      {"MOUNT W DA=READ OV=(LOCK,SETID) SP=\"A B\" MT0,MT1 A1+A2 TAPE",
       "_VERB=MOUNT; WRITE:default; DATA_CHECK=READ; OVERRIDE=LOCK|SETID; SPMSG=\"A B\"; "
       "DEVICE=MT0|MT1; SERNO=A1|A2; LNAME=TAPE"},
      {"MOUNT RES V=A1 MT0", "RESIDENT; VOLUME=A1"},
      {"MOUNT RES MT0 A1", "RESIDENT; SERNO=A1"},
      {"MOUNT RES BY=ANN FI=F MUL FO MT0", "BY_OWNER=ANN; MULTI_VOLUME"},
      {"MOUNT I W=Y SC MT0", "INIT; WRITE=Y; SCRATCH"},
      {"DBSCRATCH LI CL=(R=1,U=2) REPL=(A=3) REPO=(PULL) W=(ERASE)",
       "_VERB=DBSCRATCH; CLEAN.RDERR=1; CLEAN.USECNT=2; REPLACE.AGE=3; REPORT=PULL; WORKSET=ERASE"},
      {"DBSCRATCH S T", "STATUS; TEST"}};
  for (const std::string verb :
       {"ACTIVATE", "ADD", "CHECKIN", "CHECKOUT", "CLEAN", "CREATE", "DEACTIVATE", "DELETE",
        "ERASE", "EXIT", "EXPIRE", "EXTEND", "REMOVE", "RETAIN", "SCRATCH", "SHOW", "UPDATE"}) {
    cases.push_back({verb + " FILE A=(1", "_VERB=MAINT; REST_OF_LINE=FILE A=(1; VERB=" + verb});
  }
  return cases;
}

TEST(TapeCommand, EveryVerbParsesFromAString) { expect_accepted(zarctape, every_verb()); }

TEST(TapeCommand, EveryVerbParsesFromStandardInput) {
  for (const Accepted& row : every_verb()) {
    SCOPED_TRACE(row.command);
    const Terminal terminal(lower(row.command) + '\n');
    EXPECT_EQ(parse_typed(zarctape), CLI_OK);
    expect_entries(row.entries);
    EXPECT_EQ(terminal.out() + terminal.err(), "TAPE> ");
  }
}

TEST(TapeCommand, AsksForWhatAVerbLacks) {
  const Terminal terminal("volume\noptions\nserver\nmt0\nmt1 a1\n");
  expect_accepted(zarctape, {{"SHOW", "REST_OF_LINE=VOLUME"},
                             {"SET", "WHAT=OPTIONS"},
                             {"SHUTDOWN", "OBJECT=SERVER"},
                             {"TAPER T", "OBJECT=MT0"},
                             {"MOUNT RES", "DEVICE=MT1; SERNO=A1"}});
  EXPECT_EQ(terminal.out(), "OBJECT ? > WHAT ? > OBJECT ? > OBJECT ? > ENTER DEVICE > ");
}

TEST(TapeCommand, RefusesOtherWordsAndValues) {
  expect_refused(zarctape, {{"SHO VOLUME", CLI_UNKNOWN_COMMAND, "SHO VOLUME"},
                            {"ZAP", CLI_UNKNOWN_COMMAND, "ZAP"},
                            {"LABEL NODE=A", CLI_UNKNOWN_COMMAND, "LABEL NODE=A"},
                            {"DELETE VCD X", CLI_UNKNOWN_COMMAND, "DELETE VCD X"},
                            {"LIST VCD", CLI_UNKNOWN_COMMAND, "LIST VCD"},
                            {"SHOW56789012345 X", CLI_TOO_LONG, "SHOW56789012345"},
                            {"SET OPTIONS RO=R", CLI_INVALID_KEYWORD, "R"},
                            {"FILE_REPORT O=FSTVOL", CLI_INVALID_KEYWORD, "FSTVOL"},
                            {"CLIENT B=X", CLI_NO_VALUE_ALLOWED, "BRIEF"},
                            {"DBSCRATCH LI CL=(T=X)", CLI_NOT_NUMERIC, "TIME"}});
}

TEST(TapeCommand, AppliesTheDisallowRules) {
  const std::pair<std::string, std::string> cases[] = {{"MOUNT V=A PO=P MT0", "VOLUME"},
                                                       {"MOUNT SC MT0 A1", "SERNO"},
                                                       {"MOUNT LO=X MT0 A1 TAPE", "LOGICAL"},
                                                       {"MOUNT RES MT0", "RESIDENT"},
                                                       {"MOUNT W=N SC MT0", "NOWRITE"},
                                                       {"MOUNT FI=F W=N MT0", "FILE"},
                                                       {"MOUNT FI=F E MT0", "FILE"},
                                                       {"MOUNT I W=N MT0", "INIT"},
                                                       {"MOUNT BY=ANN MT0", "BY_OWNER"},
                                                       {"MOUNT MUL MT0", "MULTI_VOLUME"},
                                                       {"DBSCRATCH T", "LIST"},
                                                       {"DBSCRATCH S LI", "STATUS"},
                                                       {"DBSCRATCH E W=P FO", "WORKSET"}};
  for (const auto& [command, name] : cases) {
    expect_refused(zarctape, {{command, CLI_DISALLOWED, name}});
    const Terminal terminal(command);
    EXPECT_EQ(parse_typed(zarctape), CLI_DISALLOWED);
    EXPECT_EQ(terminal.err(), "Entered text = " + name +
                                  "\nCommand string DISALLOWED.\nIllegal combination of entities.\n"
                                  "See documentation on " +
                                  name + ".\n");
  }
}

int32_t label_definition(char** text, void*, parse_key** tree) {
  cld_cmd* command = nullptr;
  EXPECT_EQ(zarctape_label(*text, &command), CLI_OK);
  const int32_t status = zarparse_text(command, text, tree, nullptr);
  std::free(command);
  return status;
}

TEST(TapeCommand, AProgramMayCallABuilderItself) {
  expect_accepted(label_definition, {{"LABEL N=A L=2", "_VERB=LABEL; NODE=A; LINES=2"}});
  expect_refused(label_definition, {{"LABEL L=2", CLI_DISALLOWED, "NODE"}});
}

}  // namespace
}  // namespace zar::test
