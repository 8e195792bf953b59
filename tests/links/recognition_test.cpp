#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "qx/communications.h"
#include "support/text.h"
#include "tests/links/peer.h"
#include "tests/support/process.h"
#include "tests/support/site.h"
#include "tests/support/wrap.h"
#include "zar/avr.h"

namespace {

int signal_before_the_wait = 0;
int cancelled_conversations = 0;

}  // namespace

void OrvConv(orv_fdbk* fb, const orv_id* own, const orv_id* peer, const void* packet,
             uint32_t length, void* buffer, uint32_t size, int mode, orv_rqb* done, int, int action,
             int, int, int) {
  REAL_CALL(OrvConv)(fb, own, peer, packet, length, buffer, size, mode, done, 0, action, 0, 0, 0);
  if (action == ORV_CANCEL_CONVERSATION) {
    ++cancelled_conversations;
  } else if (signal_before_the_wait) {
    raise(signal_before_the_wait);
  }
}

namespace zar::test {
namespace {

using ::testing::HasSubstr;

std::string answer(uint32_t code, std::string_view text, std::string_view result = "") {
  std::string reply(1108, '\0');
  put_number(reply, 4, code);
  put_text(reply, 12, text);
  return reply.append(result);
}

class Recognition : public ::testing::Test {
 protected:
  const char* recognise(const char* volume = "AB0001", char letter = 'Y', int number = 0,
                        int last = 0) {
    return static_cast<const char*>(
        zar_avr(volume, "second", device_.data(), media_.data(), letter, number, &fb_, last));
  }

  void expect_failure(uint32_t code, uint32_t status = ZAR_ERROR) {
    EXPECT_EQ(recognise(), nullptr);
    EXPECT_EQ(fb_.rc, status);
    EXPECT_EQ(fb_.fdbk, code) << terminated(fb_.msg);
  }

  // A wait that lasts too long is interrupted, as an operator would, and the call says so.
  const char* recognise_in_time() {
    const Deadline deadline([](int) { raise(SIGINT); });
    return recognise();
  }

  Site site_;
  const std::string client_ = local_receiver("ZARCLIE_");
  std::string device_ = "mt";
  std::string media_ = "cart";
  feedback fb_{};
};

TEST_F(Recognition, AsksTheClientAndReturnsItsResult) {
  const Peer client(client_, [](std::string packet) { return answer(0, "Found", &packet[329]); });
  ASSERT_STREQ(recognise(), "AB0001") << fb_.msg;
  EXPECT_EQ(fb_.rc, ZAR_SUCCESS);
  EXPECT_EQ(fb_.fdbk, 0u);
  EXPECT_STREQ(fb_.msg, "Found");
  EXPECT_EQ(device_ + media_, "MTCART");

  std::string expected(2740, '\0');
  put_number<int16_t>(expected, 0, 5);
  put_text(expected, 93, &client.heard()[93]);
  put_text(expected, 158, formatted("ZARAVR_%d", getpid()));
  put_number<int16_t>(expected, 180, 6);
  put_number(expected, 184, getpid());
  put_number(expected, 192, 2);
  put_number(expected, 196, 38);
  put_number(expected, 200, 0x0402);
  put_text(expected, 329, "AB0001");
  put_text(expected, 586, "second");
  EXPECT_EQ(client.heard(), expected);

  media_ = ".";
  EXPECT_STREQ(recognise("      ", 'N', 0x10001, 7), "");
  EXPECT_EQ(number_at<uint32_t>(client.heard(), 196), 0u);
  EXPECT_EQ(number_at<uint32_t>(client.heard(), 200), 0x3711u);
  EXPECT_EQ(client.heard()[586], '\0');

  EXPECT_EQ(recognise(std::string(1000, 'V').c_str()), std::string(256, 'V'));
  EXPECT_STREQ(&client.heard()[586], "second");
}

TEST_F(Recognition, FailsBeforeAnyConversation) {
  expect_failure(ZAR_AVR_NO_CLIENT);

  ASSERT_TRUE(std::filesystem::remove(site_.path("tape/run"))) << "a connection was left open";
  expect_failure(ZAR_COMM_FAILED, ZAR_AVR_LINK_FAILED);
  EXPECT_THAT(site_.message_log(), HasSubstr(fb_.msg));

  media_ = "papyrus";
  expect_failure(ZAR_AVR_UNKNOWN_TYPE);
}

TEST_F(Recognition, PassesOnTheClientsRefusal) {
  const Peer client(client_, [](const std::string&) { return answer(42, std::string(500, 'x')); });
  expect_failure(42);
  EXPECT_EQ(fb_.msg, std::string(79, 'x'));
}

TEST_F(Recognition, RefusesGarbageAndTheOtherByteOrder) {
  std::string swapped = answer(0, "Found", "result");
  put_number<int16_t>(swapped, 0, 0x0600);
  const struct {
    std::string reply;
    uint32_t code;
    uint32_t status;
  } cases[] = {
      {std::string(1107, '\0'), ZAR_LINK_INVALID_EXCHANGE, ZAR_ERROR},
      {swapped, ZAR_LINK_INVALID_EXCHANGE, ZAR_ERROR},
      {std::string(2741, '\0'), ZAR_COMM_FAILED, ZAR_AVR_LINK_FAILED},
  };
  for (const auto& each : cases) {
    const Peer client(client_, [&](const std::string&) { return each.reply; });
    expect_failure(each.code, each.status);
  }
}

TEST_F(Recognition, ASignalEndsTheWaitForASilentClient) {
  const Peer client(client_, [](const std::string&) {
    kill(getppid(), SIGINT);
    return std::nullopt;
  });
  expect_failure(ZAR_AVR_INTERRUPTED);
  EXPECT_EQ(cancelled_conversations, 1);
}

TEST_F(Recognition, AClientThatGoesWithoutAnsweringEndsTheWait) {
  const Peer::Answer leavings[] = {
      // Its process ends, and leaves its socket behind.
      [](const std::string&) -> std::optional<std::string> { _exit(0); },
      // It ends its connection, and lives on.
      [&](const std::string&) -> std::optional<std::string> {
        orv_id own{};
        orv_fdbk fb{};
        assign_terminated(own.name, client_);
        OrvTerm(&fb, &own, ORV_AT_ONCE, 0, 0, 0, 0);
        return std::nullopt;
      },
  };
  for (const auto& leaving : leavings) {
    const Peer departing(client_, leaving);
    EXPECT_EQ(recognise_in_time(), nullptr);
    EXPECT_EQ(fb_.rc, ZAR_AVR_LINK_FAILED);
    EXPECT_EQ(fb_.fdbk, ZAR_COMM_NO_RECEIVER) << terminated(fb_.msg);
    EXPECT_THAT(terminated(fb_.msg), HasSubstr(client_));
  }
}

TEST_F(Recognition, WaitsForALiveClientThatAnswersLate) {
  const Peer client(client_, [](std::string packet) {
    sleep(3);
    return answer(0, "Found", &packet[329]);
  });
  EXPECT_STREQ(recognise_in_time(), "AB0001") << fb_.msg;
}

TEST_F(Recognition, ASignalBeforeTheWaitIsNotLost) {
  const Peer silent(client_);
  for (const int number : {SIGHUP, SIGTERM}) {
    signal(number, SIG_IGN);
    signal_before_the_wait = number;
    expect_failure(ZAR_AVR_INTERRUPTED);
    EXPECT_EQ(signal(number, SIG_DFL), SIG_IGN);
  }
}

}  // namespace
}  // namespace zar::test
