#include <gmock/gmock.h>

#include "tests/support/console_request.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "zar/console.h"
#include "zar/zarupdte.h"

namespace zar::test {
namespace {

using testing::ElementsAre;

// A console server's way with a change: the request becomes a line, which an update session runs.
class Changes : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(updte_open(&session, &fb, 0, 0, ZARUPDTE_LOG_NONE, "operator", "", ""), ZAR_SUCCESS);
    ASSERT_TRUE(carry_out("DEFINE", "VOLUME", {{"VOLSER", "AB0001"}, {"MEDIA", "cart"}}));
    ASSERT_TRUE(
        carry_out("DEFINE", "VOLUME", {{"VOLSER", "AB0002"}, {"VENDOR", " "}, {"MEDIA", "cart"}}));
  }
  void TearDown() override { updte_close(&session, &fb); }

  bool carry_out(const char* verb, const char* object, const std::vector<Typed>& columns) {
    char line[KPD_LINE_SIZE];
    return Convert_KPDDATtoCommandLine(console_request(verb, object, columns).get(), line) == 0 &&
           zarupdte(&session, &fb, ZARUPDTE_PROCESS, line) == ZAR_SUCCESS;
  }

  std::vector<std::string> volumes() const {
    return site.sql("SELECT volser, lunit, slot, fservice FROM zar_vol ORDER BY volser");
  }

  Site site;
  Terminal terminal;
  void* session = nullptr;
  feedback fb{};
};

TEST_F(Changes, EachVerbDoesWhatWasAsked) {
  const Typed key = {"VOLSER", "AB0001"};
  EXPECT_TRUE(carry_out("ALTER", "VOLUME", {key, {"BLKCNT", "123456"}, {"VENDOR", "a b"}}));
  EXPECT_TRUE(carry_out("CHECKOUT", "VOLUME", {key, {"LOCATION", "vault 1"}}));
  EXPECT_TRUE(carry_out("DEACTIVATE", "VOLUME", {{"VOLSER", "AB0002"}}));
  EXPECT_TRUE(carry_out("DELETE", "VOLUME", {{"VOLSER", "AB0002"}}));
  EXPECT_THAT(site.sql("SELECT volser, media, blkcnt, vendor, location FROM zar_vol"),
              ElementsAre("AB0001|38|123456|A B|VAULT 1"));

  EXPECT_TRUE(carry_out("ALTER", "VOLUME", {key, {"BLKCNT", " "}, {"VENDOR", " "}}));
  EXPECT_THAT(site.sql("SELECT blkcnt, vendor FROM zar_vol"), ElementsAre("0|"));
}

TEST_F(Changes, AHostileValueChangesOnlyItsOwnColumn) {
  for (const std::string value : {"X,FSERVICE=I", "X),FSERVICE=(I", "X) CONFIRM=(Y", "X+FSERVICE=I",
                                  "',FSERVICE='I", "X-", "="}) {
    EXPECT_TRUE(
        carry_out("ALTER", "VOLUME", {{"VOLSER", "AB0001"}, {"LUNIT", value}, {"SLOT", "7"}}))
        << value;
    EXPECT_THAT(volumes(), ElementsAre("AB0001|" + value + "|7|A", "AB0002|||A"));
  }
}

TEST_F(Changes, AHostileKeyChangesNothing) {
  for (const char* key : {"AB0001 CONFIRM=N", "AB0001,AB0002", "(AB0001,AB0002)",
                          "AB0001 REPLACE=(FSERVICE=I)", "AB0001\" LOG=\"N"}) {
    EXPECT_FALSE(carry_out("ALTER", "VOLUME", {{"VOLSER", key}, {"SLOT", "7"}})) << key;
  }
  EXPECT_THAT(volumes(), ElementsAre("AB0001|||A", "AB0002|||A"));
}

}  // namespace
}  // namespace zar::test
