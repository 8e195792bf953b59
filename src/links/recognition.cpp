#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "links/caller_text.h"
#include "links/link.h"
#include "links/outcome.h"
#include "links/packets.h"
#include "links/signal_table.h"
#include "qx/media.h"
#include "support/guarded.h"
#include "zar/avr.h"

namespace zar::links {
namespace {

enum BodyFlags : uint32_t {
  kNamedVolume = 0x0402,
  kAnyVolume = 0x0701,
  kNumberFlagIsOne = 0x2000,
  kLetterFlagIsN = 0x1000,
  kLastFlagIsSet = 0x0010,
};

constexpr int kSignalLeftAlone = 16;

constinit orv_rqb man_rqb{};

// It outlives the call, for the caller reads its result from here.
constinit ClientPacket reply{};

void sigman(int) { man_rqb.state = ORV_COMPLETED; }

uint32_t option_flags(char letter, int32_t number, int32_t last) {
  uint32_t flags = 0;
  if (static_cast<int16_t>(number) == 1) flags |= kNumberFlagIsOne;
  if (letter == 'N') flags |= kLetterFlagIsN;
  if (last != 0) flags |= kLastFlagIsSet;
  return flags;
}

void describe_volume(RecognitionBody& body, const char* volume, const char* text) {
  body.flags |= is_given(volume) ? kNamedVolume : kAnyVolume;
  if (!is_given(volume)) return;
  assign_terminated(body.volume, at_most(volume, sizeof body.volume - 1));
  assign_terminated(body.text, at_most(text, sizeof body.text - 1));
}

Status describe_device(RecognitionBody& body, char* device_type, char* media, feedback& fb) {
  const bool any_media = text_of(media) == ".";
  char stand_in[] = "4mm";
  int16_t device_class = 0;
  int16_t media_type = 0;
  if (!device_type || !media ||
      TypeCheck(strupr(device_type), strupr(any_media ? stand_in : media), &device_class,
                &media_type) != 0) {
    return fail(fb, ZAR_ERROR, ZAR_AVR_UNKNOWN_TYPE, {device_type, media});
  }
  body.device_class = device_class;
  body.media_type = any_media ? 0 : media_type;
  return ZAR_SUCCESS;
}

orv_id client_pattern() {
  orv_id pattern{.reserved = '*'};
  assign_terminated(pattern.node, std::string(sizeof pattern.node, '*'));
  assign_terminated(pattern.name, upper(formatted("ZARCLIE_%-12.12s", qx_nodename())));
  return pattern;
}

// The client's result cannot be turned round, for only the client knows its layout.
bool has_other_byte_order(PacketHeader header) {
  swapshort(&header.type);
  return is_packet_type(header.type);
}

// One conversation with this node's tape client.
class Recognition {
 public:
  explicit Recognition(feedback& fb) : fb_(fb) {}

  Status run(const RecognitionBody& body) {
    const qx_signal endings[] = {{kSignalLeftAlone, QX_SIG_KEEP},
                                 {SIGTERM, sigman},
                                 {SIGINT, sigman},
                                 {SIGHUP, sigman},
                                 {QX_SIG_END, nullptr}};
    man_rqb = pending_block();
    {
      const SignalTable handlers(endings);
      ZAR_TRY(find_client());
      ZAR_TRY(start(body));
      link_.wait(man_rqb);
    }
    return man_rqb.state == ORV_COMPLETED ? cancel() : take_reply();
  }

 private:
  Status find_client() {
    const orv_id pattern = client_pattern();
    orv_entry client[1] = {};
    link_.address(pattern);
    if (!ok(link_.open(formatted("ZARAVR_%d", getpid()))) || !ok(link_.inquire(client))) {
      return link_failed();
    }
    if (link_.receivers_found() == 0) {
      return fail(fb_, ZAR_ERROR, ZAR_AVR_NO_CLIENT, {name_of(pattern)});
    }
    link_.address(client[0].id);
    return ZAR_SUCCESS;
  }

  Status start(const RecognitionBody& body) {
    request_.header = {.type = kEvent,
                       .sender = link_.own(),
                       .event = kRecognitionEvent,
                       .pid = static_cast<uint32_t>(getpid())};
    request_.body = body;
    reply = {};
    return ok(link_.converse(bytes_of(request_), bytes_of(reply))) ? ZAR_SUCCESS : link_failed();
  }

  Status cancel() {
    link_.cancel_conversation(bytes_of(request_), bytes_of(reply));
    return fail(fb_, ZAR_ERROR, ZAR_AVR_INTERRUPTED);
  }

  Status take_reply() {
    if (!ok(link_.check())) return link_failed();
    if (link_.reply_length() < offsetof(ClientPacket, result)) {
      return invalid(formatted("a reply of only %u bytes", link_.reply_length()));
    }
    if (has_other_byte_order(reply.header)) return invalid("a reply of the other byte order");
    fb_.fdbk = reply.header.code;
    assign_terminated(fb_.msg, terminated(reply.header.text));
    return fb_.rc = reply.header.code == 0 ? ZAR_SUCCESS : ZAR_ERROR;
  }

  Status invalid(std::string_view what) {
    return fail(fb_, ZAR_ERROR, ZAR_LINK_INVALID_EXCHANGE, {what});
  }

  Status link_failed() {
    fb_ = link_.fb();
    return fb_.rc = ZAR_AVR_LINK_FAILED;
  }

  feedback& fb_;
  ClientPacket request_{};
  Link link_{Logging::kError};
};

}  // namespace
}  // namespace zar::links

void* zar_avr(const char* volume, const char* text, char* device_type, char* media,
              char letter_flag, int32_t number_flag, feedback* fb, int32_t last_flag) {
  using namespace zar;
  using namespace zar::links;
  set_outcome(*fb, ZAR_SUCCESS, ZAR_AVR_ACCEPTED);
  const auto recognise = [&] {
    RecognitionBody body{.flags = option_flags(letter_flag, number_flag, last_flag)};
    describe_volume(body, volume, text);
    ZAR_TRY(describe_device(body, device_type, media, *fb));
    return Recognition(*fb).run(body);
  };
  const Status status = guarded([&] { return fail(*fb, ZAR_FATAL, ZAR_FATAL); }, recognise);
  return ok(status) ? reply.result : nullptr;
}
