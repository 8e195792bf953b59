#include "tests/update/qxtape.h"

#include <unistd.h>

#include <filesystem>

#include "qx/common.h"
#include "support/installation.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;
using testing::_;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(Qxtape, TheLoopGoesOnAfterErrorsAndEndsAtExit) {
  const Outcome outcome = run({program()},
                              "\nnonsense\ncreate volume volser=AB0001\n"
                              "create volume volser=AB0002 -\nmedia=cart\n"
                              "exit\ncreate volume volser=AB0003 media=cart\n");
  EXPECT_THAT(outcome, Ends(0, AllOf(HasSubstr("Command = 'NONSENSE' is invalid."),
                                     HasSubstr(shown(ZAR_UPD_MEDIA_MISSING)))));
  EXPECT_EQ(outcome.out, "ZARUPDTE> ZARUPDTE> ZARUPDTE> ZARUPDTE> _ZARUPDTE> ZARUPDTE> ");
  EXPECT_EQ(rows("select volser from zar_vol"), "AB0002");
}

TEST_F(Qxtape, TheLoopEndsWithItsInputOrWithAFatalStatus) {
  EXPECT_EQ(qxtape("maint", "create volume volser=AB0001 media=cart").status, 0);
  EXPECT_EQ(qxtape("maint",
                   "create volume volser=AB0001 media=cart\n"
                   "create volume volser=AB0002 media=cart\n")
                .status,
            2);
  EXPECT_EQ(rows("select volser from zar_vol"), "AB0001");
}

TEST_F(Qxtape, MaintSetsTheDefaultsThatACommandOverrides) {
  given("create volume volser=AB0001 media=cart");
  const std::string erase = " erase volume volser=AB0001 verify=n";
  const std::string prompt = "Perform ERASE VOLUME for VOLSER=AB0001? ";
  const std::string logged = "ERASE VOLUME performed for VOLSER=AB0001.\n";
  const std::pair<std::string, std::string> cases[] = {
      {"maint confirm log=n" + erase, prompt},
      {"maint confirm=y log=failed" + erase + " confirm log", prompt},
      {"maint confirm=n log=s" + erase, logged},
      {"maint confirm log=n" + erase + " confirm=n log=all", logged},
  };
  const std::string counts = shown(ZAR_UPD_VOLUME_COUNTS, {1, 0});
  for (const auto& [command, said] : cases) {
    EXPECT_THAT(qxtape(command, "y\n"), Ends(0, said + counts)) << command;
  }
  setenv("MERIDIAN_DESK", "", 1);
  EXPECT_THAT(qxtape(erase + " confirm=y"), Ends(0, logged + counts));
}

TEST_F(Qxtape, MaintSetsTheDateFormatAndTheTrace) {
  EXPECT_THAT(
      qxtape("maint datefmt=dd.mm.yyyy dsql add volume volser=AB0001 m=cart bth=02.01.2020"),
      Ends(0, _));
  EXPECT_EQ(rows("select bthdate from zar_vol"), "120002");
  EXPECT_THAT(qxtape("maint datefmt=xyz exit"), Ends(2, shown(ZAR_UPD_DATES_NOT_OPEN)));
}

TEST_F(Qxtape, DisplayOnlyChangesNothingWithoutATraceFile) {
  EXPECT_THAT(qxtape("maint dsql=d create volume volser=AB0001 media=cart"),
              Ends(0, HasSubstr("PLEASE point the QX_ZARDBDSQL logical")));
  EXPECT_EQ(rows("select volser from zar_vol"), "");
  given("maint dsql=y create volume volser=AB0001 media=cart");
  EXPECT_EQ(rows("select volser from zar_vol"), "AB0001");
}

TEST_F(Qxtape, APathKeepsItsCase) {
  given("add volume volser=ab0001 file17=/Pay/Roll media=cart");
  EXPECT_EQ(rows("select volser, file17 from zar_vol"), "AB0001|/Pay/Roll");
}

TEST_F(Qxtape, RightsAreTheLoginUsers) {
  site.write("tape/data/access.rules", formatted("permit %s QX-TAPE-VOLUME CREATE\n"
                                                 "permit clerk QX-TAPE-VOLUME ERASE\n",
                                                 qx_set_user()));
  given("create volume volser=AB0001 media=cart");
  const std::string erase = "erase volume volser=AB0001 verify=n";
  EXPECT_THAT(qxtape(erase), Ends(2, HasSubstr(shown(ZAR_UPD_NOT_AUTHORISED, {"ERASE VOLUME"}))));
  EXPECT_EQ(qxtape("maint profile=clerk " + erase).status, geteuid() == 0 ? 0 : 2);
}

TEST_F(Qxtape, AProfileKeepsTheCaseOfItsOwnValue) {
  const std::string login(text_of(qx_set_user()));
  site.write("tape/data/access.rules", "permit " + login + " QX-TAPE-VOLUME *\n");
  given("create volume volser=AB0001 media=cart");
  const std::string show = " show volume volser=AB0001 detail";
  for (const std::string& maint :
       {"maint profile=" + login, "maint test=" + upper(login) + "X profile=" + login,
        "maint profile=\"" + login + '"', "maint prof=" + login}) {
    EXPECT_THAT(qxtape(maint + show), Ends(0, "")) << maint;
  }
  EXPECT_NE(qxtape("maint profile=" + upper(login) + show).status, 0);
}

TEST_F(Qxtape, WhatItDoesNotCarryOut) {
  EXPECT_THAT(qxtape("shutdown server"),
              Ends(2, "qxtape: this program does not carry out SHUTDOWN.\n"));
  EXPECT_THAT(qxtape("frobnicate it"), Ends(2, StartsWith("Command = 'FROBNICATE' is invalid.")));
  EXPECT_THAT(qxtape("--help").out, StartsWith("Usage: qxtape"));
}

TEST_F(Qxtape, AMistypedRootIsAnErrorThatNamesTheCause) {
  setenv(kRootVariable, site.path("nowhere").c_str(), 1);
  EXPECT_THAT(
      qxtape("create volume volser=AB0001 media=cart"),
      Ends(2, AllOf(HasSubstr("No catalogue"), HasSubstr(shown(ZAR_UPD_CATALOGUE_NOT_OPEN)))));
}

TEST_F(Qxtape, ItFindsItsRootFromItsOwnPath) {
  const fs::path installed = fs::canonical(program());
  fs::remove(program());
  fs::copy_file(installed, program());
  unsetenv(kRootVariable);
  unsetenv("QX_ZAR_ROOT");
  given("create volume volser=AB0001 media=cart");
  given("show options");
  EXPECT_EQ(rows("select volser from zar_vol"), "AB0001");
}

}  // namespace
}  // namespace zar::test
