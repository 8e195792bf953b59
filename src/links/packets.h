#pragma once

#include <cstddef>
#include <cstdint>

#include "qx/communications.h"
#include "zar/tape_server.h"

// What is exchanged with the tape server and the tape client, byte for byte.
namespace zar::links {

constexpr size_t kPacketSize = 2740;

enum PacketType : int16_t {
  kFirstPacketType = 1,
  kEvent = 5,
  kEventEnd = 6,
  kLastPacketType = 15,
};

enum EventKind : int16_t { kBackupEvent = 1, kRecognitionEvent = 6 };

constexpr bool is_packet_type(int16_t type) {
  return type >= kFirstPacketType && type <= kLastPacketType;
}

struct PacketHeader {
  int16_t type;
  char fill1[2];
  uint32_t code;  // a tape client's answer: 0, or the code of `text`
  uint32_t reserved;
  char text[80];
  orv_id sender;
  char fill2;
  int16_t event;
  char fill3[2];
  uint32_t pid;
};

// The same on its way to the tape server and back.
struct ServerPacket {
  PacketHeader header;
  char user[36];
  uint32_t uid;
  uint32_t gid;
  bkq_request request;
  bkq_reply reply;
};

struct RecognitionBody {
  uint32_t reserved1;
  uint32_t device_class;
  uint32_t media_type;
  uint32_t flags;
  char reserved2[125];
  char volume[257];
  char text[522];
};

// The same on its way to the tape client and back.
struct ClientPacket {
  PacketHeader header;
  RecognitionBody body;
  char result[1632];
};

static_assert(offsetof(PacketHeader, code) == 4 && offsetof(PacketHeader, text) == 12 &&
              offsetof(PacketHeader, sender) == 92 && offsetof(PacketHeader, event) == 180 &&
              offsetof(PacketHeader, pid) == 184 && sizeof(PacketHeader) == 188);
static_assert(offsetof(ServerPacket, uid) == 224 && offsetof(ServerPacket, request) == 232 &&
              offsetof(ServerPacket, reply) == 636 && sizeof(ServerPacket) == 1132);
static_assert(offsetof(RecognitionBody, volume) == 141 && offsetof(RecognitionBody, text) == 398);
static_assert(offsetof(ClientPacket, result) == 1108 && sizeof(ClientPacket) == kPacketSize);

}  // namespace zar::links
