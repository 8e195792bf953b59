#pragma once

#include "links/packets.h"

namespace zar::links {

ServerPacket event_packet(const orv_id& sender, const bkq_request& request);

// Turns the numbers round if the packet came from a machine of the other byte order.
void to_own_byte_order(ServerPacket& packet);

// Fills the caller's areas from the server's answer to `request`.
void deliver_reply(const ServerPacket& answer, bkq_request& request, bkq_reply& reply);

}  // namespace zar::links
