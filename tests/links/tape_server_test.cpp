#include "zar/tape_server.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "qx/common.h"
#include "qx/communications.h"
#include "support/text.h"
#include "tests/links/peer.h"
#include "tests/support/site.h"
#include "tests/support/wrap.h"

namespace {

std::optional<orv_fdbk> send_outcome;
bool alarm_before_the_wait = false;

}  // namespace

void OrvSend(orv_fdbk* fb, const orv_id* own, const orv_id* peer, const void* packet,
             uint32_t length, int mode, int, int, int, int, int) {
  if (send_outcome) {
    *fb = *send_outcome;
  } else {
    REAL_CALL(OrvSend)(fb, own, peer, packet, length, mode, 0, 0, 0, 0, 0);
  }
}

void APICHECK(orv_rqb* const* blocks, int count, int) {
  if (alarm_before_the_wait) raise(SIGALRM);
  REAL_CALL(APICHECK)(blocks, count, 0);
}

namespace zar::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string event_end(std::string packet, uint32_t status = ZAR_SUCCESS) {
  put_number<int16_t>(packet, 0, 6);
  put_number(packet, 636, status);
  return packet;
}

class TapeServer : public ::testing::Test {
 protected:
  TapeServer() { setenv("QXRGLBL0004", qx_nodename(), 1); }

  uint32_t call(uint32_t code) {
    put_number(request_, 4, code);
    bkq_request request;
    bkq_reply reply;
    request_.copy(reinterpret_cast<char*>(&request), sizeof request);
    reply_.copy(reinterpret_cast<char*>(&reply), sizeof reply);
    const uint32_t status = bkqApi(&request, &fb_, &reply);
    request_.assign(reinterpret_cast<char*>(&request), sizeof request);
    reply_.assign(reinterpret_cast<char*>(&reply), sizeof reply);
    return status;
  }

  void expect_failure(uint32_t request, uint32_t code, uint32_t status = ZAR_ERROR) {
    EXPECT_EQ(call(request), status);
    EXPECT_EQ(fb_.rc, status);
    EXPECT_EQ(fb_.fdbk, code) << terminated(fb_.msg);
    EXPECT_EQ(reply_, std::string(496, '?'));
  }

  Site site_;
  const std::string server_ = local_receiver("ZARSERV_");
  std::string request_ = std::string(404, '\0');
  std::string reply_ = std::string(496, '?');
  feedback fb_{.fdbk = 77};
};

TEST_F(TapeServer, SendsOneEventAndCopiesTheReplyOut) {
  const Peer server(server_, [](std::string packet) {
    put_text(packet, 1128, "last");
    return event_end(packet);
  });
  put_text(request_, 8, "SEVENTEEN.LETTERS");
  put_text(request_, 400, "tail");
  ASSERT_EQ(call(14), ZAR_SUCCESS) << fb_.msg;
  EXPECT_EQ(fb_.rc, ZAR_SUCCESS);
  EXPECT_EQ(fb_.fdbk, 77u);
  EXPECT_EQ(reply_.substr(284, 17), "SEVENTEEN.LETTERS");
  EXPECT_EQ(reply_.substr(492), "last");
  EXPECT_EQ(site_.message_log(), "");

  const std::string event = server.heard();
  ASSERT_EQ(event.size(), 1132u);
  EXPECT_EQ(number_at<int16_t>(event, 0), 5);
  EXPECT_EQ(event.substr(2, 90), std::string(90, ' '));
  EXPECT_STREQ(&event[93], qx_nodename());
  EXPECT_THAT(&event[158], AllOf(StartsWith("BKQAPI_"), EndsWith(formatted("_%d", getpid()))));
  EXPECT_EQ(number_at<int16_t>(event, 180), 1);
  EXPECT_EQ(number_at<pid_t>(event, 184), getpid());
  EXPECT_STREQ(&event[188], qx_set_user());
  EXPECT_EQ(number_at<uid_t>(event, 224), geteuid());
  EXPECT_EQ(number_at<gid_t>(event, 228), getegid());
  EXPECT_EQ(event.substr(232), request_ + std::string(496, '\0'));
}

TEST_F(TapeServer, SomeRequestsGetTheServersCopyBack) {
  const Peer server(server_, [](std::string packet) {
    put_text(packet, 240, std::string_view("headAB0001\0garbage!!beyond", 26));
    return event_end(packet);
  });
  ASSERT_EQ(call(17), ZAR_SUCCESS);
  EXPECT_EQ(request_.substr(8), std::string(396, '\0'));

  put_text(request_, 12, "0123456789abcdef");
  ASSERT_EQ(call(16), ZAR_SUCCESS);
  EXPECT_EQ(request_.substr(8, 21), std::string(4, '\0') + "AB0001" + std::string(11, '\0'));

  ASSERT_EQ(call(19), ZAR_SUCCESS);
  EXPECT_EQ(request_.substr(8, 21), std::string("headAB0001\0garbage!!\0", 21));
  EXPECT_EQ(reply_.substr(284, 17), request_.substr(8, 17));
}

TEST_F(TapeServer, AnnouncesSuccessWithoutReadingPastAField) {
  const Peer server(server_, [](std::string packet) { return event_end(packet); });
  put_text(request_, 25, "SEVENTEEN.LETTERS%s%n");
  ASSERT_EQ(call(18), ZAR_SUCCESS);
  EXPECT_THAT(site_.message_log(), EndsWith(" SEVENTEEN.LETTERS %s%n\n"));

  put_text(request_, 30, std::string(50, 'a') + std::string(324, 'b'));
  ASSERT_EQ(call(15), ZAR_SUCCESS);
  EXPECT_THAT(site_.message_log(), HasSubstr(" " + std::string(50, 'a') + " bbb"));
}

TEST_F(TapeServer, TheServersRefusalIsNoFailureOfTheLink) {
  const Peer server(server_, [](std::string packet) { return event_end(packet, ZAR_FATAL); });
  EXPECT_EQ(call(15), ZAR_FATAL);
  EXPECT_EQ(number_at<uint32_t>(reply_, 0), ZAR_FATAL);
  EXPECT_EQ(fb_.rc, ZAR_SUCCESS);
  EXPECT_EQ(fb_.fdbk, 0u);
  EXPECT_EQ(site_.message_log(), "");
}

TEST_F(TapeServer, TurnsRoundTheNumbersOfTheOtherByteOrder) {
  const Peer server(server_, [](std::string packet) {
    packet = event_end(packet);
    swapshort(&packet[0]);
    swapint(&packet[236]);
    swapint(&packet[636]);
    put_text(packet, 232, "WORD");
    put_text(packet, 640, "1234text");
    put_text(packet, 896, "textabcdefghijklmnoptext");
    return packet;
  });
  ASSERT_EQ(call(19), ZAR_SUCCESS);
  EXPECT_EQ(reply_.substr(4, 8), "4321text");
  EXPECT_EQ(reply_.substr(260, 24), "textdcbahgfelkjiponmtext");
  EXPECT_EQ(request_.substr(0, 4), "WORD");
  EXPECT_EQ(number_at<uint32_t>(request_, 4), 19u);
}

TEST_F(TapeServer, RefusesGarbage) {
  const struct {
    std::string reply;
    uint32_t code;
    uint32_t status;
  } cases[] = {
      {"", ZAR_LINK_INVALID_EXCHANGE, ZAR_ERROR},
      {event_end(std::string(1131, '\0')), ZAR_LINK_INVALID_EXCHANGE, ZAR_ERROR},
      {std::string(1132, '\xFF'), ZAR_LINK_INVALID_EXCHANGE, ZAR_ERROR},
      {event_end(std::string(2741, '\0')), ZAR_LINK_RECEIVE_FAILED, ZAR_FATAL},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.reply.size());
    const Peer server(server_, [&](const std::string&) { return each.reply; });
    expect_failure(14, each.code, each.status);
  }
}

TEST_F(TapeServer, TheAlarmEndsTheWaitAndIsThenTheCallersAgain) {
  const Peer silent(server_);
  signal(SIGALRM, SIG_IGN);
  alarm(5000);
  alarm_before_the_wait = true;
  expect_failure(14, ZAR_LINK_TIMED_OUT);
  EXPECT_NEAR(alarm(0), 5000, 200);
  EXPECT_EQ(signal(SIGALRM, SIG_DFL), SIG_IGN);
}

TEST_F(TapeServer, AnotherSignalDoesNotEndTheWait) {
  const Peer server(server_, [](std::string packet) {
    kill(getppid(), SIGUSR1);
    usleep(20'000);
    return event_end(packet);
  });
  signal(SIGUSR1, [](int) {});
  EXPECT_EQ(call(14), ZAR_SUCCESS);
}

TEST_F(TapeServer, FindsTheServersName) {
  request_[0] = 1;
  setenv("QXRGLBL0004", "a-node-of-20-letters", 1);
  expect_failure(14, ZAR_LINK_SERVER_ABSENT);
  EXPECT_THAT(site_.message_log(),
              HasSubstr("a-node-of-20-letters has no receiver ZARSERV_A-NODE-OF-20\n"));

  unsetenv("QXRGLBL0004");
  expect_failure(14, ZAR_LINK_NO_SERVER_FILE);
  const std::pair<std::string, std::string> files[] = {
      {"srv1\n", "ZARSERV_SRV1 "},
      {"srv2", "ZARSERV_SRV2 "},
      {"", "ZARSERV_ "},
      {std::string(200, 'x'), "ZARSERV_XXXXXXXXXXXX "},
  };
  for (const auto& [content, receiver] : files) {
    site_.write("tape/data/server.nam", content);
    expect_failure(14, ZAR_LINK_SERVER_ABSENT);
    EXPECT_THAT(fb_.msg, HasSubstr(receiver));
  }

  request_[0] = 0;
  unsetenv("QXRGLBL0000");
  expect_failure(23, ZAR_LINK_NO_SERVER_NAME);
  expect_failure(13, ZAR_LINK_INVALID_EXCHANGE);
  expect_failure(24, ZAR_LINK_INVALID_EXCHANGE);
}

TEST_F(TapeServer, InterfaceFailuresKeepTheirStatusAndAreLoggedOnlyWhenTraced) {
  const struct {
    orv_fdbk outcome;
    uint32_t status;
    const char* logged;
  } cases[] = {
      {{.outcome = 4}, ZAR_ERROR, "is not open"},
      {{.outcome = 8, .reason = 34}, ZAR_ERROR, "receiver name"},
      {{.outcome = 8, .reason = 35, .detail = 9},
       ZAR_FATAL,
       "failure: class 8, reason 35, detail 9"},
      {{.outcome = 12}, ZAR_FATAL, "Unknown communications result: class 12"},
  };
  for (const auto& each : cases) {
    const std::string log = site_.message_log();
    send_outcome = each.outcome;
    request_[0] = 0;
    expect_failure(14, ZAR_LINK_SEND_FAILED, each.status);
    EXPECT_EQ(site_.message_log(), log);
    request_[0] = 1;
    call(14);
    EXPECT_THAT(site_.message_log(), HasSubstr(each.logged));
  }

  ASSERT_TRUE(std::filesystem::remove(site_.path("tape/run"))) << "a connection was left open";
  expect_failure(14, ZAR_LINK_NOT_OPENED, ZAR_FATAL);
}

}  // namespace
}  // namespace zar::test
