#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "qx/common.h"
#include "qx/communications.h"
#include "support/text.h"
#include "tests/links/peer.h"
#include "tests/support/site.h"
#include "tests/support/wrap.h"
#include "zar/apimsgc.h"
#include "zar/nodes.h"

namespace {

// What a network of several nodes would make of an answer.
std::function<void(orv_fdbk&, std::span<orv_entry>)> after_inquiry;

}  // namespace

void OrvInqy(orv_fdbk* fb, const orv_id* own, const orv_id* pattern, orv_entry* entries,
             uint32_t size, int mode, int, int, int, int) {
  REAL_CALL(OrvInqy)(fb, own, pattern, entries, size, mode, 0, 0, 0, 0);
  if (after_inquiry) after_inquiry(*fb, {entries, size / sizeof *entries});
}

namespace zar::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Receivers : public ::testing::Test {
 protected:
  Receivers() { std::memset(&request_, 0x5A, sizeof request_); }

  int32_t call(int32_t operation) {
    request_.op = operation;
    return GwBkq_Nodes(&request_);
  }

  int32_t first(std::string_view receiver, std::string_view node) {
    assign_terminated(request_.receiver_pattern, receiver);
    assign_padded(request_.node_pattern, node);
    return call(GWBKQ_FIRST);
  }

  std::vector<std::string> list(std::string_view receiver, std::string_view node) {
    std::vector<std::string> names;
    for (int32_t result = first(receiver, node); result == 0; result = call(GWBKQ_NEXT)) {
      names.emplace_back(request_.receiver);
    }
    EXPECT_EQ(request_.code, names.empty() ? ZAR_NODES_NONE_FOUND : ZAR_NODES_NO_MORE);
    EXPECT_EQ(request_.self, nullptr);
    return names;
  }

  Site site_;
  Peer peers_[4] = {Peer("ZARSERV_A"), Peer("ZARSERV_B"), Peer("ZARSERV_C"), Peer("ZARCLIE_A")};
  gwbkq_request request_;
};

TEST_F(Receivers, ListsThoseThatMatch) {
  const std::string node_name = qx_nodename();
  const std::string other_case =
      upper(node_name) == node_name ? lower(node_name) : upper(node_name);
  for (const std::string& node :
       {std::string(), std::string("*"), node_name, other_case, other_case.substr(0, 1) + '*'}) {
    EXPECT_THAT(list("ZARSERV_*", node), ElementsAre("ZARSERV_A", "ZARSERV_B", "ZARSERV_C"));
    EXPECT_THAT(list("ZARCLIE_A", node), ElementsAre("ZARCLIE_A"));
    EXPECT_STREQ(request_.node, qx_nodename());
  }
  EXPECT_THAT(list("ZARSERV_", ""), IsEmpty());
  EXPECT_THAT(list("ZARSERV_*", "far away"), IsEmpty());
  EXPECT_THAT(list("ZARCLIE_A", "far away*"), IsEmpty());
}

TEST_F(Receivers, KeepsTheMatchingNodesOfAPartialAnswer) {
  after_inquiry = [](orv_fdbk& fb, std::span<orv_entry> entries) {
    fb.outcome = ORV_FAILURE;
    fb.reason = ORV_PARTIAL_ANSWER;
    for (orv_entry& entry : entries) {
      assign_padded(entry.id.node, entry.id.name[8] == 'B' ? "west" : "east");
    }
  };
  EXPECT_THAT(list("ZARSERV_*", "ea*"), ElementsAre("ZARSERV_A", "ZARSERV_C"));
  ASSERT_EQ(first("ZARSERV_*", "[w]est"), 0);
  EXPECT_EQ(request_.count, 1);
  EXPECT_STREQ(request_.node, "west");
  EXPECT_THAT(site_.message_log(), HasSubstr("reason 35"));
}

TEST_F(Receivers, DoesNotFollowAChainOutOfItsBufferOrRoundInCircles) {
  for (const uint32_t next : {212u, 0xFFFFFFFFu}) {
    after_inquiry = [&](orv_fdbk&, std::span<orv_entry> entries) { entries.back().next = next; };
    EXPECT_EQ(list("ZARSERV_*", "").size(), 3u);
  }
}

TEST_F(Receivers, EveryEndClosesTheListing) {
  EXPECT_EQ(call(GWBKQ_NEXT), -1);
  EXPECT_EQ(request_.code, ZAR_NODES_NOT_STARTED);

  ASSERT_EQ(first("ZAR*", ""), 0);
  EXPECT_EQ(request_.count, 4);
  EXPECT_STREQ(request_.text, "");
  EXPECT_THAT(list("ZARCLIE_A", ""), ElementsAre("ZARCLIE_A"));

  ASSERT_EQ(first("ZAR*", ""), 0);
  EXPECT_EQ(call(GWBKQ_END), 0);
  EXPECT_EQ(call(GWBKQ_NEXT), -1);

  ASSERT_EQ(first("ZAR*", ""), 0);
  EXPECT_EQ(call(4), -1);
  EXPECT_EQ(request_.status, -1);
  EXPECT_EQ(request_.code, ZAR_NODES_INVALID_OPERATION);
  EXPECT_EQ(request_.list, nullptr);

  std::filesystem::remove_all(site_.path("tape/run"));
  EXPECT_EQ(first("ZAR*", ""), -1);
  EXPECT_EQ(request_.code, ZAR_COMM_FAILED);
  EXPECT_THAT(request_.text, HasSubstr("class 8"));
}

}  // namespace
}  // namespace zar::test
