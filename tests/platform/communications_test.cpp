#include "qx/communications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/text.h"
#include "tests/support/process.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

orv_id named(std::string_view name) {
  orv_id id{};
  assign_padded(id.name, name);
  return id;
}

class Communications : public ::testing::Test {
 protected:
  // Each gives the reason of a failure, or 0.
  int open(std::string_view name) {
    const orv_id own = named(name);
    OrvInit(&fb_, &own, ORV_AT_ONCE, 0, 0, 0, 0);
    return fb_.reason;
  }

  int send(std::string_view from, std::string_view to, std::string_view packet) {
    const orv_id own = named(from);
    const orv_id peer = named(to);
    OrvSend(&fb_, &own, &peer, packet.data(), static_cast<uint32_t>(packet.size()), ORV_AT_ONCE, 0,
            0, 0, 0, 0);
    return fb_.reason;
  }

  std::string receive(std::string_view name, std::string_view from) {
    const orv_id own = named(name);
    const orv_id peer = named(from);
    char buffer[32] = {};
    orv_rqb done{ORV_RQB_KIND, ORV_PENDING};
    orv_rqb* const blocks[] = {&done, nullptr};
    OrvRecv(&fb_, &own, &peer, buffer, sizeof buffer, ORV_POST_RECEIVE, &done, 0, 0, 0, 0, 0);
    APICHECK(blocks, 1, 0);
    return buffer;
  }

  // Sends `packet` and posts the receive of the answer, which await() then waits for.
  int converse(std::string_view name, std::string_view with, std::string_view packet) {
    own_ = named(name);
    const orv_id peer = named(with);
    std::ranges::fill(answer_, '\0');
    done_ = {ORV_RQB_KIND, ORV_PENDING};
    OrvConv(&fb_, &own_, &peer, packet.data(), static_cast<uint32_t>(packet.size()), answer_,
            sizeof answer_, ORV_POST_CONVERSATION, &done_, 0, ORV_START, 0, 0, 0);
    return fb_.reason;
  }

  // The reason the conversation failed, or 0 with its answer in answer_.
  int await() {
    orv_rqb* const blocks[] = {&done_, nullptr};
    const Deadline deadline;
    APICHECK(blocks, 1, 0);
    if (done_.state == ORV_COMPLETED) return fb_.reason;
    ADD_FAILURE() << "it still waits";
    OrvCancel(&fb_, &own_, nullptr, ORV_AT_ONCE, 0, 0, ORV_CANCEL_RECEIVE, 0, 0, 0);
    return -1;
  }

  Site site_;
  orv_fdbk fb_{};
  orv_id own_{};
  char answer_[32] = {};
  orv_rqb done_{};
};

TEST_F(Communications, AReceiveTakesPacketsOnlyFromItsPeer) {
  for (const char* name : {"CLIENT", "SERVER", "STRANGER"}) ASSERT_EQ(open(name), 0);
  EXPECT_EQ(send("STRANGER", "CLIENT", "a long forged reply"), 0);
  EXPECT_EQ(send("SERVER", "CLIENT", "true"), 0);
  EXPECT_EQ(receive("CLIENT", "SERVER"), "true");
  EXPECT_EQ(fb_.length, 4u);

  send("UNOPENED", "CLIENT", "x");
  EXPECT_EQ(fb_.outcome, ORV_NOT_INITIALISED);
}

TEST_F(Communications, ANameBelongsToOneLiveProcess) {
  ASSERT_EQ(open("CLIENT"), 0);
  EXPECT_EQ(open("CLIENT"), ORV_NAME_IN_USE);

  ASSERT_EQ(Process([&] { return open("CRASHED"); }).wait(), 0);
  EXPECT_EQ(send("CLIENT", "CRASHED", "x"), ORV_NO_RECEIVER);
  const orv_id own = named("CLIENT");
  const orv_id all = named("*");
  orv_entry entry{};
  OrvInqy(&fb_, &own, &all, &entry, sizeof entry, ORV_AT_ONCE, 0, 0, 0, 0);
  EXPECT_EQ(fb_.found, 1u);
  EXPECT_EQ(open("CRASHED"), 0);
}

TEST_F(Communications, AConversationEndsWhenItsPeerGoesAway) {
  enum Leaving { kExits, kEndsItsConnection, kAnswersAndExits };
  ASSERT_EQ(open("CLIENT"), 0);
  ASSERT_EQ(open("STRANGER"), 0);
  for (const Leaving leaving : {kExits, kEndsItsConnection, kAnswersAndExits}) {
    const Descriptor opened = memory_file();
    Process server([&] {
      if (open("SERVER") != 0 || !opened.write_all("open")) return 1;
      receive("SERVER", "CLIENT");
      if (leaving == kAnswersAndExits) return send("SERVER", "CLIENT", "answer");
      if (leaving == kEndsItsConnection) {
        const orv_id own = named("SERVER");
        OrvTerm(&fb_, &own, ORV_AT_ONCE, 0, 0, 0, 0);
        pause();
      }
      return 0;
    });
    ASSERT_TRUE(eventually([&] { return !content_of(opened).empty(); }));

    // The stranger's packet comes first, so that the answer is still to be read after it.
    ASSERT_EQ(send("STRANGER", "CLIENT", "forged"), 0);
    ASSERT_EQ(converse("CLIENT", "SERVER", "request"), 0);
    if (leaving != kEndsItsConnection) {
      EXPECT_EQ(server.wait(), 0);
    }
    if (leaving == kAnswersAndExits) {
      EXPECT_EQ(await(), 0);
      EXPECT_STREQ(answer_, "answer");
    } else {
      EXPECT_EQ(await(), ORV_NO_RECEIVER) << leaving;
      EXPECT_EQ(fb_.outcome, ORV_FAILURE);
    }
  }
}

TEST_F(Communications, AnyNameStaysInsideADeepRootAndClosedToOthers) {
  const std::string root = site_.path(std::string(200, 'd'));
  fs::create_directories(root + "/tape/run");
  setenv("QXRGLBL0000", root.c_str(), 1);
  umask(0);

  const char* name = "../../%41 [x]/../.. ";
  ASSERT_EQ(open(name), 0);
  EXPECT_EQ(send(name, name, "hello"), 0);
  EXPECT_EQ(receive(name, name), "hello");
  const fs::directory_iterator socket(root + "/tape/run");
  ASSERT_NE(socket, fs::directory_iterator());
  EXPECT_EQ(socket->status().permissions() & fs::perms::others_all, fs::perms::none);
}

}  // namespace
}  // namespace zar::test
