#include <gmock/gmock.h>

#include <filesystem>

#include "command/rights.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr std::string_view kRulesFile = "tape/data/access.rules";

bool may(std::string_view user, std::string_view question) {
  feedback fb{};
  EXPECT_EQ(security::Rights(user).check(fb, question), ZAR_SUCCESS);
  return fb.fdbk == ZARSECURITY_GRANTED;
}

TEST(AccessRules, GrantAndRefuseAsWritten) {
  const Site site;
  const Terminal terminal;
  EXPECT_TRUE(may("ann", "DELETE VOLUME"));

  site.write(kRulesFile,
             "# Everyone may look.\n"
             "permit * QX-TAPE-* LIST\n"
             "\n"
             "  permit\top[0-9] QX-TAPE-VOL??? CHECK*\r\n"
             "permit ann QX-TAPE-FILE /pay/*");
  EXPECT_FALSE(may("ann", "DELETE VOLUME"));
  EXPECT_EQ(terminal.err(), "Access denied: user ann has no right to DELETE in QX-TAPE-VOLUME\n");
  EXPECT_TRUE(may("ann", "SHOW VOLUME"));
  EXPECT_TRUE(may("op1", "CHECKIN VOLUME"));
  EXPECT_FALSE(may("op1", "CHECKIN FILE"));
  EXPECT_FALSE(may("op10", "CHECKIN VOLUME"));
  EXPECT_FALSE(may("*", "CHECKIN VOLUME"));
  EXPECT_EQ(hdr1_sec("/pay/2026/may.dat", "ann", HDR1_READ), 0);
  EXPECT_EQ(hdr1_sec("/pay/2026/may.dat", "Ann", HDR1_READ), 1);

  site.write(kRulesFile, "");
  EXPECT_FALSE(may("ann", "SHOW VOLUME"));
}

TEST(AccessRules, OneBadLineRefusesEverything) {
  for (const std::string& line :
       {"permit ann *"s, "permit ann * * # all"s, "deny bob * *"s, "permit *\0x * *"s}) {
    const Site site;
    site.write(kRulesFile, "permit * * *\n" + line);
    EXPECT_FALSE(may("ann", "SHOW VOLUME")) << line;
    EXPECT_THAT(site.message_log(), HasSubstr("access.rules: line 2 is not"));
  }
}

TEST(AccessRules, AFileThatCannotBeReadRefusesEverything) {
  const Site site;
  const std::string path = site.path(kRulesFile);
  std::filesystem::create_symlink("moved away", path);
  EXPECT_FALSE(may("ann", "SHOW VOLUME"));

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_EQ(hdr1_sec("PAY.DAT", "ann", HDR1_READ), 1);
  EXPECT_THAT(site.message_log(), HasSubstr("Is a directory"));
}

}  // namespace
}  // namespace zar::test
