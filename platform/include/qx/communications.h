/* The communications interface: packets between named receivers.
 *
 * A program opens a connection under a receiver name of its own, and names that connection by its
 * identity in every later call. Each call reports into the feedback block that it is given.
 * Parameters called `reserved` are 0, and `mode` has the value that each call names.
 *
 * This implementation reaches the receivers of one installation on one machine; each is a socket
 * under tape/run, closed to other users.
 */
#ifndef QX_COMMUNICATIONS_H
#define QX_COMMUNICATIONS_H

#include <assert.h>

#include "qx/api.h"

/* A receiver. Both texts are filled up with NULs or blanks, and their last byte is always fill.
 * An empty node is this one, and the case of a node name does not count. As a pattern, an
 * identity has '*' for any run of characters. */
typedef struct orv_id {
  char reserved;
  char node[65];
  char name[21];
} orv_id;

enum orv_class { ORV_SUCCESS = 0, ORV_NOT_INITIALISED = 4, ORV_FAILURE = 8 };

enum orv_reason {
  ORV_SYSTEM_ERROR = 1, /* `detail` is errno */
  ORV_INVALID_CALL = 2,
  ORV_PACKET_TOO_LONG = 3, /* `detail` is its length */
  ORV_NO_RECEIVER = 6,
  ORV_NAME_IN_USE = 34,
  ORV_PARTIAL_ANSWER = 35 /* not every node answered an inquiry; never with one machine */
};

typedef struct orv_fdbk {
  char reserved1[8];
  int16_t outcome; /* an orv_class */
  int16_t reason;  /* an orv_reason, with ORV_FAILURE */
  uint32_t detail;
  char reserved2[135];
  orv_id id;       /* after OrvInit: the connection's identity, completed with its node */
  uint32_t found;  /* after OrvInqy: the receivers that match, whether or not all had room */
  uint32_t length; /* after a receive has completed: the bytes of the packet */
  char reserved3[128];
} orv_fdbk;

/* One receiver that an inquiry found. */
typedef struct orv_entry {
  uint32_t next; /* the offset of the next entry in the buffer; 0 in the last */
  orv_id id;
  char reserved[121];
} orv_entry;

enum { ORV_RQB_KIND = 1 };
enum { ORV_PENDING = 1, ORV_COMPLETED = 2 };

/* A completion block. Its owner marks it pending before the work starts. The interface completes
 * it, or a signal handler of the owner's does. */
typedef struct orv_rqb {
  int16_t kind;
  volatile int16_t state;
  char reserved[8];
} orv_rqb;

static_assert(sizeof(orv_id) == 87 && offsetof(orv_id, name) == 66, "orv_id moved");
static_assert(sizeof(orv_fdbk) == 376 && offsetof(orv_fdbk, outcome) == 8 &&
                  offsetof(orv_fdbk, id) == 151 && offsetof(orv_fdbk, found) == 240,
              "orv_fdbk moved");
static_assert(sizeof(orv_entry) == 212 && offsetof(orv_entry, id) == 4, "orv_entry moved");
static_assert(sizeof(orv_rqb) == 12, "orv_rqb moved");

enum orv_mode { ORV_POST_CONVERSATION = 1, ORV_AT_ONCE = 2, ORV_POST_RECEIVE = 5 };
enum orv_action { ORV_START = 0, ORV_CANCEL_RECEIVE = 1, ORV_CANCEL_CONVERSATION = 15 };

/* Opens a connection under the name in `own`. ORV_AT_ONCE. */
QX_API void OrvInit(orv_fdbk* fb, const orv_id* own, int mode, int reserved1, int reserved2,
                    int reserved3, int reserved4);

/* Ends the connection, and with it a receive that is still posted. ORV_AT_ONCE. */
QX_API void OrvTerm(orv_fdbk* fb, const orv_id* own, int mode, int reserved1, int reserved2,
                    int reserved3, int reserved4);

/* Hands one packet to `peer`. Fails if the peer has had no room for it for ten seconds.
 * ORV_AT_ONCE. */
QX_API void OrvSend(orv_fdbk* fb, const orv_id* own, const orv_id* peer, const void* packet,
                    uint32_t length, int mode, int reserved1, int reserved2, int reserved3,
                    int reserved4, int reserved5);

/* Posts the connection's one receive, for a packet from a receiver that matches the pattern
 * `peer`; until then the packets of others are dropped. APICHECK later fills `buffer`, fills `fb`
 * again and completes `done`, so the three must stay where they are. ORV_POST_RECEIVE. */
QX_API void OrvRecv(orv_fdbk* fb, const orv_id* own, const orv_id* peer, void* buffer,
                    uint32_t size, int mode, orv_rqb* done, int reserved1, int reserved2,
                    int reserved3, int reserved4, int reserved5);

/* Withdraws the posted receive, if there is one. ORV_AT_ONCE and ORV_CANCEL_RECEIVE. */
QX_API void OrvCancel(orv_fdbk* fb, const orv_id* own, const orv_id* peer, int mode, int reserved1,
                      int reserved2, int action, int reserved3, int reserved4, int reserved5);

/* With ORV_POST_CONVERSATION and ORV_START: OrvRecv and OrvSend in one; when it fails nothing
 * stays posted. The reply fails with ORV_NO_RECEIVER if the peer goes away before it answers:
 * its process ends or its connection does. With ORV_AT_ONCE, no block and ORV_CANCEL_CONVERSATION:
 * gives the reply up. */
QX_API void OrvConv(orv_fdbk* fb, const orv_id* own, const orv_id* peer, const void* packet,
                    uint32_t length, void* buffer, uint32_t size, int mode, orv_rqb* done,
                    int reserved1, int action, int reserved2, int reserved3, int reserved4);

/* Fills `size` bytes of `entries` with the open receivers that match `pattern`, in order of
 * name. ORV_AT_ONCE. */
QX_API void OrvInqy(orv_fdbk* fb, const orv_id* own, const orv_id* pattern, orv_entry* entries,
                    uint32_t size, int mode, int reserved1, int reserved2, int reserved3,
                    int reserved4);

/* Lets posted receives complete, sleeping until one of `blocks`, which end with NULL, is completed
 * or a signal has been handled. A block that a handler completes is never overlooked, however
 * early the signal comes. `count` is 1: the blocks to wait for. */
QX_API void APICHECK(orv_rqb* const* blocks, int count, int reserved);

#endif
