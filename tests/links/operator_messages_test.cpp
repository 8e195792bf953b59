#include <gmock/gmock.h>

#include <regex>

#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "zar/zarwto.h"

namespace zar::test {
namespace {

class OperatorMessages : public ::testing::Test {
 protected:
  OperatorMessages() { EXPECT_EQ(zarwto(&handle_, &fb_, nullptr, ZARWTO_OPEN), ZAR_SUCCESS); }
  ~OperatorMessages() override { zarwto(&handle_, &fb_, nullptr, ZARWTO_CLOSE); }

  // Gives the message code.
  uint32_t call(int32_t operation, std::vector<const char*> lines = {}) {
    lines.push_back(nullptr);
    request_.lines = lines.data();
    const uint32_t status = zarwto(&handle_, &fb_, &request_, operation);
    EXPECT_EQ(status, fb_.rc);
    EXPECT_EQ(status, fb_.fdbk == ZAR_WTO_DONE ? ZAR_SUCCESS : ZAR_FATAL);
    return fb_.fdbk;
  }

  std::string unstamped_log() const {
    return std::regex_replace(site_.message_log(), std::regex(".*\\] "), "");
  }

  Site site_;
  void* handle_ = nullptr;
  feedback fb_{};
  zarwto_request request_{};
};

TEST_F(OperatorMessages, WritesAsksAndCancels) {
  const std::string long_line(400, 'x');
  const std::string cut = long_line.substr(0, 253);
  EXPECT_EQ(call(ZARWTO_WRITE), ZAR_WTO_DONE);
  EXPECT_EQ(call(ZARWTO_WRITE, {"100%s full", long_line.c_str()}), ZAR_WTO_DONE);
  EXPECT_EQ(call(ZARWTO_ASK, {long_line.c_str()}), ZAR_WTO_DONE);
  request_.reply_option = 1;
  EXPECT_EQ(call(ZARWTO_ASK, {"Drive 2 is empty", "Retry?"}), ZAR_WTO_DONE);
  EXPECT_EQ(request_.reply_id, 2);
  EXPECT_EQ(call(ZARWTO_CANCEL), ZAR_WTO_DONE);
  EXPECT_EQ(unstamped_log(), "100%s full\n" + cut + "\nQuestion 1 " + cut +
                                 "\nDrive 2 is empty\nQuestion 2 Retry?\n"
                                 "Reply 2 Cancelled, CLIENT shutdown in progress\n");
}

TEST_F(OperatorMessages, RefusesWithoutWriting) {
  EXPECT_EQ(call(6), ZAR_WTO_INVALID_OPERATION);
  EXPECT_EQ(call(ZARWTO_ASK), ZAR_WTO_INVALID_OPERATION);
  request_.reply_option = request_.other_reply_option = 1;
  EXPECT_EQ(call(ZARWTO_ASK, {"one", "two"}), ZAR_WTO_BOTH_REPLY_OPTIONS);

  EXPECT_EQ(call(ZARWTO_CLOSE), ZAR_WTO_DONE);
  EXPECT_EQ(handle_, nullptr);
  EXPECT_EQ(call(ZARWTO_CLOSE), ZAR_WTO_INVALID_HANDLE);
  void* foreign[2] = {};
  handle_ = foreign;
  EXPECT_EQ(call(ZARWTO_WRITE, {"one"}), ZAR_WTO_INVALID_HANDLE);
  handle_ = nullptr;
  EXPECT_EQ(site_.message_log(), "");
}

TEST(Dump, ShowsEightBytesALine) {
  const Terminal terminal;
  wto_dump("Ten",
           "\xFF"
           "BCDEFGHIJ",
           10);
  wto_dump("None", nullptr, -1);
  EXPECT_EQ(terminal.out(), "Ten\n00000  FF 42 43 44 45 46 47 48\n00008  49 4A\nNone\n");
}

}  // namespace
}  // namespace zar::test
