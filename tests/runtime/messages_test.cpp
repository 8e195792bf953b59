#include "runtime/messages.h"

#include <gmock/gmock.h>

#include "qx/messages.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "tests/support/wrap.h"

namespace zar::test {
namespace {

using testing::EndsWith;

constexpr MessageCode kUnknownCode = 0x0FFF8002;

// Gives every code of this facility one text with two conversions, whatever the severity.
constexpr MessageCode kTestFacility = 0x0FFE8008;
constexpr std::string_view kTestText = "Tape %s has %d errors  ";

}  // namespace
}  // namespace zar::test

uint32_t qxrmsgv(const char* file, int line, qx_message* message, const uintptr_t* words,
                 int options) {
  using namespace zar;
  using namespace zar::test;
  if ((message->code & ~7U) != kTestFacility) {
    return REAL_CALL(qxrmsgv)(file, line, message, words, options);
  }
  assign_terminated(message->text, kTestText);
  if (words) {
    const MessageArgument both[] = {MessageArgument::Word{words[0]},
                                    MessageArgument::Word{words[1]}};
    assign_terminated(message->text, fill_conversions(kTestText, both));
  }
  return ZAR_SUCCESS;
}

namespace zar::test {
namespace {

TEST(Messages, SeverityDecidesTheStatusAndWhetherTheTextIsShown) {
  const Status statuses[] = {ZAR_WARNING, ZAR_SUCCESS, ZAR_ERROR, ZAR_INFO,
                             ZAR_FATAL,   ZAR_FATAL,   ZAR_FATAL, ZAR_FATAL};
  for (uint32_t severity = 0; severity < 8; ++severity) {
    const Terminal terminal;
    feedback fb{0, kTestFacility + severity, {}};
    EXPECT_EQ(zarcmsgp(&fb, 2, "AB%s01", uintptr_t{3}), statuses[severity]);
    EXPECT_EQ(fb.rc, statuses[severity]);
    EXPECT_EQ(report(fb.fdbk, {"AB%s01", 3}), statuses[severity]);
    const std::string shown = ok(fb.rc) ? "" : "\nTape AB%s01 has 3 errors\n\n";
    EXPECT_EQ(terminal.err(), shown + shown);
  }
}

TEST(Messages, UnknownCodeAndNegativeCountShowNothing) {
  const Terminal terminal;
  feedback fb{ZAR_INFO, kUnknownCode, {}};
  EXPECT_EQ(zarcmsgp(&fb, -1), ZAR_FATAL);
  EXPECT_EQ(fb.rc, ZAR_INFO);
  EXPECT_EQ(terminated(fb.msg), padded("ZARCMSGP: Invalid parm count, count = -1\n", 80));
  EXPECT_EQ(zarcmsgp(&fb, 0), ZAR_SUCCESS);
  EXPECT_EQ(fb.rc, ZAR_ERROR);
  EXPECT_EQ(terminal.err(), "");
}

TEST(Messages, LogRoutinesFillOneArgumentAndReadNoOther) {
  const Site site;
  EXPECT_EQ(printError(kTestFacility, 0), 1);
  EXPECT_THAT(site.message_log(), EndsWith("] Tape  has  errors\n"));

  feedback fb{ZAR_INFO, 0, {}};
  EXPECT_EQ(zar_error(&fb, kTestFacility, reinterpret_cast<uintptr_t>("AB0001")), ZAR_INFO);
  EXPECT_EQ(fb.fdbk, kTestFacility);
  EXPECT_EQ(terminated(fb.msg), padded(kTestText, 79));
  EXPECT_THAT(site.message_log(), EndsWith("] Tape AB0001 has  errors\n"));
}

}  // namespace
}  // namespace zar::test
