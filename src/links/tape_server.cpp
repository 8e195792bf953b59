#include "zar/tape_server.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "links/link.h"
#include "links/outcome.h"
#include "links/reply_timer.h"
#include "links/server_packet.h"
#include "support/descriptor.h"
#include "support/guarded.h"
#include "support/installation.h"

namespace zar::links {
namespace {

constexpr unsigned kReplySeconds = 12000;
constexpr size_t kLongestServerNode = 63;
constexpr size_t kNodeInOwnName = 8;
constexpr size_t kLongestReceiverName = sizeof orv_id{}.name - 1;

// A long process id takes its room from the node: were it cut, processes that were started
// together would ask for the same name.
std::string own_name() {
  const std::string prefix = "BKQAPI_";
  const std::string suffix = formatted("_%d", getpid());
  const size_t room = kLongestReceiverName - prefix.size() - suffix.size();
  return upper(prefix + padded(text_of(qx_nodename()), std::min(room, kNodeInOwnName)) + suffix);
}

orv_id server_on(std::string_view node) {
  orv_id id{.reserved = ' '};
  assign_padded(id.node, node.substr(0, kLongestServerNode));
  assign_padded(id.name, upper("ZARSERV_" + std::string(node)).substr(0, kLongestReceiverName));
  return id;
}

// One request and its reply.
class Exchange {
 public:
  Exchange(bkq_request& request, feedback& fb)
      : request_(request),
        fb_(fb),
        traces_on_(request.trace != 0),
        link_(traces_on_ ? Logging::kInformation : Logging::kNone) {}

  Status run(bkq_reply& reply) {
    if (request_.code < BKQ_FIRST_REQUEST || request_.code > BKQ_LAST_REQUEST) {
      return invalid(formatted("request code %u", request_.code));
    }
    ZAR_TRY(find_server());
    if (!ok(link_.open(own_name()))) return link_failed(ZAR_LINK_NOT_OPENED);
    ZAR_TRY(send_event());
    ZAR_TRY(await_reply());
    ZAR_TRY(check_reply());
    deliver_reply(received_.packet, request_, reply);
    if (!ok(reply.status)) fb_.fdbk = 0;
    return reply.status;
  }

 private:
  Status find_server() {
    if (const char* node = QXgetenv("QXRGLBL0004")) {
      server_ = server_on(node);
      return ZAR_SUCCESS;
    }
    const auto path = installation_path("tape/data/server.nam");
    if (!path) return failed(ZAR_ERROR, ZAR_LINK_NO_SERVER_NAME);
    const auto text = read_file(*path);
    if (!text) return failed(ZAR_ERROR, ZAR_LINK_NO_SERVER_FILE, *path);
    server_ = server_on(text->substr(0, text->find('\n')));
    return ZAR_SUCCESS;
  }

  Status send_event() {
    ServerPacket event = event_packet(link_.own(), request_);
    link_.address(server_);
    if (ok(link_.post_receive(bytes_of(received_)))) {
      if (ok(link_.send(bytes_of(event)))) return ZAR_SUCCESS;
      link_.cancel_receive();
    }
    const bool absent = link_.fb().fdbk == ZAR_COMM_NO_RECEIVER;
    return link_failed(absent ? ZAR_LINK_SERVER_ABSENT : ZAR_LINK_SEND_FAILED);
  }

  Status await_reply() {
    ReplyTimer timer(kReplySeconds);
    link_.wait(timer.expiry());
    if (link_.has_reply()) return ZAR_SUCCESS;
    link_.cancel_receive();
    return failed(ZAR_ERROR, ZAR_LINK_TIMED_OUT, name_of(server_));
  }

  Status check_reply() {
    if (!ok(link_.check())) return link_failed(ZAR_LINK_RECEIVE_FAILED);
    if (link_.reply_length() < sizeof received_.packet) {
      return invalid(formatted("a reply of only %u bytes", link_.reply_length()));
    }
    to_own_byte_order(received_.packet);
    const int16_t type = received_.packet.header.type;
    return type == kEventEnd ? ZAR_SUCCESS : invalid(formatted("a reply of type %d", type));
  }

  Status invalid(std::string_view what) {
    return failed(ZAR_ERROR, ZAR_LINK_INVALID_EXCHANGE, what);
  }

  Status link_failed(MessageCode code) { return failed(link_.fb().rc, code, name_of(server_)); }

  Status failed(Status status, MessageCode code, std::string_view argument = {}) {
    if (traces_on_) log_error(code, {argument});
    return fail(fb_, status, code, {argument});
  }

  bkq_request& request_;
  feedback& fb_;
  bool traces_on_;
  orv_id server_{};
  struct {
    ServerPacket packet;
    char rest[kPacketSize - sizeof(ServerPacket)];
  } received_{};
  Link link_;
};

}  // namespace
}  // namespace zar::links

uint32_t bkqApi(bkq_request* request, feedback* fb, bkq_reply* reply) {
  using namespace zar::links;
  fb->rc = ZAR_SUCCESS;
  return zar::guarded([&] { return fail(*fb, ZAR_FATAL, ZAR_FATAL); },
                      [&] { return Exchange(*request, *fb).run(*reply); });
}
