#include "tests/links/peer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "qx/common.h"
#include "qx/communications.h"
#include "support/text.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

constexpr size_t kSenderOffset = 92;

std::string receive(const orv_id& own) {
  const orv_id anyone{.name = "*"};
  char buffer[4096];
  orv_fdbk fb{};
  orv_rqb done{ORV_RQB_KIND, ORV_PENDING};
  orv_rqb* const blocks[] = {&done, nullptr};
  OrvRecv(&fb, &own, &anyone, buffer, sizeof buffer, ORV_POST_RECEIVE, &done, 0, 0, 0, 0, 0);
  while (done.state != ORV_COMPLETED) APICHECK(blocks, 1, 0);
  return {buffer, fb.length};
}

int serve(std::string_view name, const Peer::Answer& answer, const Descriptor& opened,
          const Descriptor& heard) {
  orv_id own{};
  orv_fdbk fb{};
  assign_terminated(own.name, name);
  OrvInit(&fb, &own, ORV_AT_ONCE, 0, 0, 0, 0);
  if (fb.outcome != ORV_SUCCESS || !opened.write_all("open")) return 1;
  for (;;) {
    const std::string packet = receive(own);
    if (pwrite(heard.get(), packet.data(), packet.size(), 0) < 0) return 1;
    orv_id sender{};
    packet.copy(&sender.reserved, sizeof sender, kSenderOffset);
    if (const auto reply = answer(packet)) {
      OrvSend(&fb, &own, &sender, reply->data(), static_cast<uint32_t>(reply->size()), ORV_AT_ONCE,
              0, 0, 0, 0, 0);
    }
  }
}

}  // namespace

Peer::Peer(std::string_view name, const Answer& answer) : heard_(memory_file()) {
  const Descriptor opened = memory_file();
  process_.emplace([&] { return serve(name, answer, opened, heard_); });
  EXPECT_TRUE(eventually([&] { return !content_of(opened).empty(); })) << name;
}

std::string Peer::heard() const { return content_of(heard_); }

std::string local_receiver(std::string_view prefix) {
  return upper(std::string(prefix).append(text_of(qx_nodename()).substr(0, 12)));
}

}  // namespace zar::test
