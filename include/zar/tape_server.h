/* The backup product's requests to the tape server.
 *
 * The server's node is the value of QXRGLBL0004, or else the line in tape/data/server.nam. Its
 * receiver is "ZARSERV_" and the first twelve characters of that, in upper case. What the requests
 * mean, and what `data` holds, is between the product and the server.
 */
#ifndef ZAR_TAPE_SERVER_H
#define ZAR_TAPE_SERVER_H

#include <assert.h>

#include "zar/feedback.h"

enum { BKQ_FIRST_REQUEST = 14, BKQ_LAST_REQUEST = 23 };

typedef struct bkq_request {
  uint32_t trace; /* not 0: failures also go to the message log */
  uint32_t code;  /* BKQ_FIRST_REQUEST to BKQ_LAST_REQUEST */
  char data[396];
} bkq_request;

typedef struct bkq_reply {
  uint32_t status; /* a library status */
  uint32_t code;   /* the server's message code */
  char data[488];
} bkq_reply;

static_assert(sizeof(bkq_request) == 404 && sizeof(bkq_reply) == 496, "a packet area moved");

/* Sends the request and waits for the reply, 12000 seconds at most. For that time SIGALRM and the
 * process's alarm are the call's own.
 *
 * When a reply comes it fills `reply`, sets `rc` to ZAR_SUCCESS and returns the reply's status;
 * `fdbk` becomes 0 when that is a failure. Requests 16 and 19 also get back what the server wrote
 * into their first 28 bytes. Without a reply it fills `fb`, returns ZAR_ERROR or ZAR_FATAL, and
 * leaves `reply` alone. */
ZAR_API uint32_t bkqApi(bkq_request* request, feedback* fb, bkq_reply* reply);

#endif
