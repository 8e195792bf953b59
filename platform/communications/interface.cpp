#include <algorithm>
#include <cerrno>

#include "communications/connection.h"
#include "communications/identity.h"
#include "qx/communications.h"
#include "support/guarded.h"

namespace zar::orv {
namespace {

orv_fdbk no_memory() { return failure(ORV_SYSTEM_ERROR, ENOMEM); }

orv_fdbk open_connection(const std::string& name) {
  if (name.empty()) return failure(ORV_INVALID_CALL);
  auto directory = SocketDirectory::open();
  if (!directory) return system_failure();
  Descriptor socket = directory->claim(name);
  if (!socket) return errno == EADDRINUSE ? failure(ORV_NAME_IN_USE) : system_failure();
  connections().emplace_back(std::move(*directory), name, std::move(socket));
  return {.id = local_identity(name)};
}

template <class Call>
orv_fdbk on_connection(const orv_id& own, Call call) {
  const auto connection = std::ranges::find(connections(), name_of(own), &Connection::name);
  if (connection == connections().end()) return {.outcome = ORV_NOT_INITIALISED};
  return guarded(no_memory, [&] { return call(*connection); });
}

orv_fdbk converse(Connection& connection, std::span<const char> packet, const Receive& reply) {
  const orv_fdbk posted = connection.post(reply);
  if (posted.outcome != ORV_SUCCESS) return posted;
  const orv_fdbk sent = guarded(no_memory, [&] { return connection.send(reply.peer, packet); });
  if (sent.outcome != ORV_SUCCESS) connection.cancel();
  return sent;
}

}  // namespace
}  // namespace zar::orv

using namespace zar::orv;

void OrvInit(orv_fdbk* fb, const orv_id* own, int, int, int, int, int) {
  *fb = zar::guarded(no_memory, [&] { return open_connection(std::string(name_of(*own))); });
}

void OrvTerm(orv_fdbk* fb, const orv_id* own, int, int, int, int, int) {
  *fb = on_connection(*own, [](const Connection& ended) {
    connections().remove_if([&](const Connection& connection) { return &connection == &ended; });
    return orv_fdbk{};
  });
}

void OrvSend(orv_fdbk* fb, const orv_id* own, const orv_id* peer, const void* packet,
             uint32_t length, int, int, int, int, int, int) {
  *fb = on_connection(*own, [&](const Connection& connection) {
    return connection.send(*peer, {static_cast<const char*>(packet), length});
  });
}

void OrvRecv(orv_fdbk* fb, const orv_id* own, const orv_id* peer, void* buffer, uint32_t size, int,
             orv_rqb* done, int, int, int, int, int) {
  *fb = on_connection(*own, [&](Connection& connection) {
    return connection.post({*peer, {static_cast<char*>(buffer), size}, fb, done});
  });
}

void OrvCancel(orv_fdbk* fb, const orv_id* own, const orv_id*, int, int, int, int, int, int, int) {
  *fb = on_connection(*own, [](Connection& connection) { return connection.cancel(); });
}

void OrvConv(orv_fdbk* fb, const orv_id* own, const orv_id* peer, const void* packet,
             uint32_t length, void* buffer, uint32_t size, int, orv_rqb* done, int, int action, int,
             int, int) {
  *fb = on_connection(*own, [&](Connection& connection) {
    if (action == ORV_CANCEL_CONVERSATION) return connection.cancel();
    return converse(connection, {static_cast<const char*>(packet), length},
                    {.peer = *peer,
                     .buffer = {static_cast<char*>(buffer), size},
                     .fb = fb,
                     .done = done,
                     .of_conversation = true});
  });
}

void OrvInqy(orv_fdbk* fb, const orv_id* own, const orv_id* pattern, orv_entry* entries,
             uint32_t size, int, int, int, int, int) {
  *fb = on_connection(*own, [&](const Connection& connection) {
    return connection.inquire(*pattern, {entries, size / sizeof(orv_entry)});
  });
}
