#include "qx/messages.h"

#include <gmock/gmock.h>

#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "zar/apimsgc.h"

namespace zar::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Catalogue, NamesACodeThatItDoesNotKnow) {
  qx_message message{0, 0x0FFF8002, {}};
  EXPECT_EQ(qxrmsgv(__FILE__, __LINE__, &message, nullptr, 1), ZAR_ERROR);
  EXPECT_THAT(message.text, HasSubstr("0FFF8002"));
}

TEST(MessageLog, AppendsOneStampedLineACall) {
  const Site site;
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_ERROR, "100%s\nforged\n");
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_INFO, "second\n");
  EXPECT_THAT(site.message_log(), MatchesRegex("[-0-9]{10} [:0-9]{8} E \\[[0-9]+] 100%s forged\n"
                                               "[-0-9]{10} [:0-9]{8} I \\[[0-9]+] second\n"));
}

TEST(MessageLog, FallsBackToStandardError) {
  const Site site;
  std::filesystem::remove_all(site.path("tape/log"));
  const Terminal terminal;
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_ERROR, "not lost\n");
  EXPECT_THAT(terminal.err(), HasSubstr("not lost\n"));
}

}  // namespace
}  // namespace zar::test
