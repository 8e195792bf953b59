#include "tests/support/terminal.h"
#include "tests/update/qxtape.h"
#include "zar/zarupdte.h"

namespace zar::test {
namespace {

class Session : public Qxtape {
 protected:
  uint32_t open(const char* date_format = nullptr) {
    return zarupdte(&handle, &fb, ZARUPDTE_OPEN, 0, 0, ZARUPDTE_LOG_NONE, "clerk", date_format, "");
  }
  uint32_t process(const char* command) {
    return zarupdte(&handle, &fb, ZARUPDTE_PROCESS, command);
  }
  void TearDown() override { zarupdte(&handle, &fb, ZARUPDTE_CLOSE); }

  Terminal terminal;
  void* handle = nullptr;
  feedback fb{};
};

TEST_F(Session, EachCommandLeavesItsStatusAndItsMessage) {
  const std::tuple<const char*, uint32_t, uint32_t> steps[] = {
      {"CREATE VOLUME VOLSER=AB0001 MEDIA=CART", ZAR_SUCCESS, ZAR_UPD_CREATE_TOTALS},
      {"CREATE VOLUME VOLSER=AB0001 MEDIA=CART", ZAR_FATAL, ZAR_UPD_CREATE_TOTALS},
      {"ERASE VOLUME VOLSER=AB0001 VERIFY=N", ZAR_SUCCESS, ZAR_UPD_VOLUME_COUNTS},
      {"ERASE VOLUME VOLSER=AB0001 VERIFY=(SLOT=1)", ZAR_INFO, ZAR_UPD_VOLUME_COUNTS},
      {"ERASE VOLUME VOLSER=AB0002 VERIFY=N", ZAR_WARNING, ZAR_UPD_VOLUME_NOT_FOUND},
      {"ERASE VOLUME VOLSER=AB0001", ZAR_ERROR, ZAR_UPD_VERIFY_MISSING},
      {"ERASE EVERYTHING", ZARUPDTE_NO_COMMAND, ZAR_UPD_COMMAND_NOT_PARSED},
  };
  ASSERT_EQ(open(), ZAR_SUCCESS);
  for (const auto& [command, status, code] : steps) {
    EXPECT_EQ(process(command), status) << command;
    EXPECT_EQ(fb.fdbk, code) << command;
    if (status != ZARUPDTE_NO_COMMAND) {
      EXPECT_EQ(fb.rc, status) << command;
    }
  }
  EXPECT_EQ(process("EXIT"), ZAR_SUCCESS);
}

// A host reads how a command ended from the feedback area alone.
TEST_F(Session, ARefusedCommandLeavesItsOwnStatusAndText) {
  const std::tuple<std::string, uint32_t, std::string> refusals[] = {
      {"ADD VOLUME VOLSER=AB0002 MEDIA=PAPER", ZAR_UPD_MEDIA_INVALID,
       text(ZAR_UPD_MEDIA_INVALID, {"", "PAPER"})},
      {"ERASE VOLUME VOLSER=AB0001 VERIFY=(MEDIA=PAPER)", ZAR_UPD_MEDIA_INVALID,
       text(ZAR_UPD_MEDIA_INVALID, {"VERIFY.", "PAPER"})},
      {"CHECKOUT VOLUME VOLSER=AB0001", ZAR_UPD_LOCATION_MISSING,
       text(ZAR_UPD_LOCATION_MISSING, {""})},
      {"CREATE VOLUME VOLSER=AB0003:0 MEDIA=CART", ZAR_UPD_COUNT_OUT_OF_RANGE,
       text(ZAR_UPD_COUNT_OUT_OF_RANGE, {"0"})},
      {"EXTEND VOLSET FSTVOL=AB01 DAYS=99999", ZAR_UPD_DAYS_TOO_LARGE,
       text(ZAR_UPD_DAYS_TOO_LARGE, {"99999"})},
      {"ADD VOLUME VOLSER=AB0002 MEDIA=9TR VENDOR=" + std::string(133, 'X'), ZAR_UPD_VALUE_TOO_LONG,
       text(ZAR_UPD_VALUE_TOO_LONG)},
  };
  ASSERT_EQ(open(), ZAR_SUCCESS);
  ASSERT_EQ(process("CREATE VOLUME VOLSER=AB0001 MEDIA=CART"), ZAR_SUCCESS);
  for (const auto& [command, code, message] : refusals) {
    const uint32_t status = process(command.c_str());
    EXPECT_NE(status, ZAR_SUCCESS) << command;
    EXPECT_EQ(fb.rc, status) << command;
    EXPECT_EQ(fb.fdbk, code) << command;
    EXPECT_EQ(std::string_view(fb.msg, sizeof fb.msg).substr(0, message.size()), message)
        << command;
  }
}

TEST_F(Session, AnEarlierInterruptIsForgotten) {
  ASSERT_EQ(open(), ZAR_SUCCESS);
  updte_set_ctrlc_state();
  EXPECT_EQ(updte_get_ctrlc_state(), 1);
  EXPECT_EQ(process("CREATE VOLUME VOLSER=AB0001 MEDIA=CART"), ZAR_SUCCESS);
  EXPECT_EQ(updte_get_ctrlc_state(), 0);
}

TEST_F(Session, NothingIsLeftAfterACloseOrAFailedOpen) {
  EXPECT_NE(open("XYZ"), ZAR_SUCCESS);
  EXPECT_EQ(fb.fdbk, ZAR_UPD_DATES_NOT_OPEN);
  EXPECT_EQ(handle, nullptr);

  ASSERT_EQ(open(), ZAR_SUCCESS);
  EXPECT_EQ(zarupdte(&handle, &fb, 3), ZAR_FATAL);
  EXPECT_EQ(fb.fdbk, ZAR_UPD_UNKNOWN_FUNCTION);
  EXPECT_EQ(zarupdte(&handle, &fb, ZARUPDTE_CLOSE), ZAR_SUCCESS);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(process("EXIT"), ZAR_FATAL);
}

}  // namespace
}  // namespace zar::test
