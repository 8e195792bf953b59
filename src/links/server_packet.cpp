#include "links/server_packet.h"

#include <unistd.h>

#include <algorithm>

#include "links/link.h"
#include "qx/common.h"
#include "runtime/messages.h"

namespace zar::links {
namespace {

// Request word 0 is only ever tested against zero, so it is not among them.
constexpr size_t kLongsOfPacket[] = {4, 8, 184, 224, 228, 236, 636, 640, 900, 904, 908, 912};
constexpr size_t kShortsOfPacket[] = {offsetof(PacketHeader, type), offsetof(PacketHeader, event)};

// The requests whose areas the link looks into, named for what it does with them.
enum RequestCode : uint32_t {
  kEchoName = 14,
  kAnnounceLongTexts = 15,
  kTakeSerial = 16,
  kAnnounceShortTexts = 18,
  kTakeHeadAndEchoName = 19,
};

// A run of bytes in a request or a reply.
struct Place {
  template <class Area>
  std::span<char> in(Area& area) const {
    return bytes_of(area).subspan(from, to - from);
  }

  size_t from;
  size_t to;
};

constexpr Place kHead = {0, 28};
constexpr Place kName = {8, 25};
constexpr Place kSerial = {12, 28};
constexpr Place kNameInReply = {284, 301};
constexpr Place kShortTexts[] = {{25, 42}, {42, sizeof(bkq_request)}};
constexpr Place kLongTexts[] = {{30, 80}, {80, sizeof(bkq_request)}};

// A text that fills the field has no terminator.
void assign_zero_filled(std::span<char> field, std::string_view text) {
  std::ranges::fill(field, '\0');
  text.copy(field.data(), field.size());
}

void announce(bkq_request& request, const Place (&texts)[2]) {
  log_info(message_text(ZAR_LINK_REQUEST_DONE,
                        {trimmed(texts[0].in(request)), trimmed(texts[1].in(request))}));
}

}  // namespace

ServerPacket event_packet(const orv_id& sender, const bkq_request& request) {
  ServerPacket packet{.uid = geteuid(), .gid = getegid(), .request = request};
  std::ranges::fill(bytes_of(packet.header), ' ');
  packet.header.type = kEvent;
  packet.header.sender = sender;
  packet.header.event = kBackupEvent;
  packet.header.pid = getpid();
  assign_zero_filled(packet.user, text_of(qx_set_user()));
  return packet;
}

void to_own_byte_order(ServerPacket& packet) {
  if (is_packet_type(packet.header.type)) return;
  for (const size_t offset : kLongsOfPacket) swapint(&bytes_of(packet)[offset]);
  for (const size_t offset : kShortsOfPacket) swapshort(&bytes_of(packet)[offset]);
}

void deliver_reply(const ServerPacket& answer, bkq_request& request, bkq_reply& reply) {
  bkq_request servers_copy = answer.request;
  reply = answer.reply;
  switch (request.code) {
    case kTakeHeadAndEchoName:
      std::ranges::copy(kHead.in(servers_copy), kHead.in(request).begin());
      [[fallthrough]];
    case kEchoName: std::ranges::copy(kName.in(request), kNameInReply.in(reply).begin()); break;
    case kTakeSerial:
      assign_zero_filled(kSerial.in(request), terminated(kSerial.in(servers_copy)));
      break;
    case kAnnounceLongTexts:
      if (ok(reply.status)) announce(request, kLongTexts);
      break;
    case kAnnounceShortTexts:
      if (ok(reply.status)) announce(request, kShortTexts);
      break;
    default: break;
  }
}

}  // namespace zar::links
