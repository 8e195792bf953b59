#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "zar/qxr.h"

namespace zar::test {
namespace {

// Scripts stand in for the programs: they note their arguments and end as they are told.
class CommandPrograms : public ::testing::Test {
 protected:
  CommandPrograms() {
    for (const char* program : {"bin/qxstat", "bin/qxcat", "tape/bin/qxtape"}) script(program, "");
  }

  void script(const char* program, const std::string& ending) {
    site_.write_script(program,
                       "(IFS='|'; echo \"${0##*/}|$*\") >> \"$QXRGLBL0000/ran\"\n" + ending);
  }

  Site site_;
};

TEST_F(CommandPrograms, RunsEachWithItsArgumentsAndReturnsItsExitCode) {
  script("bin/qxcat", "exit 7");
  EXPECT_EQ(QXRcat_tape("AB0001", "PAY; rm x", "JOB", "rmt0", 5), 7);
  EXPECT_EQ(QXRcat_tape("AB0001", "PAY", nullptr, nullptr, 0), 7);
  EXPECT_EQ(QXRclose_tape("AB0001"), 0);
  EXPECT_EQ(
      site_.read("ran"),
      "qxstat|AB0001\nqxcat|AB0001|PAY; rm x|JOB|rmt0|5\n"
      "qxstat|AB0001\nqxcat|AB0001|PAY|unknown|(unknown)|30\n"
      "qxstat|AB0001\nqxtape|alter|volset|fstvol=AB0001|replace=(fmount=N,fopen=N)|verify=n\n");
}

TEST_F(CommandPrograms, InvalidArgumentsStartNothing) {
  for (const char* volser : {"AB001", "AB00001", "A LOG=", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(QXRtape_status(volser), 5);
    EXPECT_EQ(QXRcat_tape(volser, "PAY", "JOB", "", 1), 5);
    EXPECT_EQ(QXRclose_tape(volser), 5);
  }
  EXPECT_EQ(QXRcat_tape("AB0001", "", "JOB", "", 1), 5);
  EXPECT_EQ(QXRcat_tape("AB0001", std::string(80, 'D').c_str(), "JOB", "", 1), 5);
  EXPECT_EQ(QXRcat_tape("AB0001", "PAY", "NINECHARS", "", 1), 5);
  EXPECT_EQ(site_.read("ran"), "");
  EXPECT_EQ(QXRcat_tape("AB0001", std::string(79, 'D').c_str(), "EIGHTCHR", "", 1), 0);
}

TEST_F(CommandPrograms, ATapeThatIsNotUsableStopsTheCall) {
  const Terminal terminal;
  script("bin/qxstat", "exit 3");
  EXPECT_EQ(QXRcat_tape("AB0001", "PAY", "JOB", "", 1), 3);
  EXPECT_EQ(QXRclose_tape("AB0001"), 3);
  script("bin/qxstat", "exit 99");
  EXPECT_EQ(QXRclose_tape("AB0001"), 99);
  EXPECT_EQ(terminal.err(),
            "QXRcat_tape: error : tape volume AB0001 is not in scratch status. \n"
            "QXRclose_tape: error : volser AB0001 is not in scratch status. \n"
            "QXRclose_tape: error : return code not recognized(rc=99) \n");
  EXPECT_EQ(site_.read("ran"), "qxstat|AB0001\nqxstat|AB0001\nqxstat|AB0001\n");
}

TEST_F(CommandPrograms, AProgramThatIsKilledOrCannotBeFoundIsAnInternalError) {
  const Terminal terminal;
  script("bin/qxstat", "kill -9 $$");
  EXPECT_EQ(QXRtape_status("AB0001"), 4);
  std::filesystem::remove(site_.path("bin/qxstat"));
  EXPECT_EQ(QXRtape_status("AB0001"), 4);

  unsetenv("QXRGLBL0000");
  EXPECT_EQ(QXRtape_status("SHORT"), 5);
  EXPECT_EQ(QXRtape_status("AB0001"), 4);
  EXPECT_EQ(QXRcat_tape("SHORT", "PAY", "JOB", "", 1), 4);
  EXPECT_EQ(QXRclose_tape("SHORT"), 4);
  EXPECT_EQ(terminal.err(),
            "QXRtape_status: Error - program ended by signal 9.\n"
            "QXRtape_status: Error 2 calling execlp().\n"
            "QXRtape_status: Error - QXRGLBL0000 not set.\n"
            "Error - QXRGLBL0000 not set.\n"
            "QXRclose_tape: Error - QXRGLBL0000 not set.\n");
}

}  // namespace
}  // namespace zar::test
