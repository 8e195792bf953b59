/* Messages and questions to the operator. A line is cut at 253 characters. */
#ifndef ZAR_ZARWTO_H
#define ZAR_ZARWTO_H

#include "zar/feedback.h"

enum zarwto_operation {
  ZARWTO_OPEN = 1,
  ZARWTO_CLOSE = 2,
  ZARWTO_WRITE = 3, /* writes the lines to the message log */
  ZARWTO_ASK = 4,   /* writes all but the last line, asks that one and sets `reply_id` */
  ZARWTO_CANCEL = 5 /* answers question `reply_id`, saying that the client is shutting down */
};

/* `reply_option`, `route` and `descriptor` are passed on to the operator's console. */
typedef struct zarwto_request {
  uint32_t reserved1;
  const char* const* lines; /* ends with NULL */
  uint32_t reply_option;    /* a question has at most one of the two */
  uint32_t other_reply_option;
  uint32_t reserved2;
  uint32_t route;
  uint32_t descriptor;
  uint32_t reserved3;
  int32_t reply_id;
} zarwto_request;

/* Returns ZAR_SUCCESS, or ZAR_FATAL with nothing written and the handle as it was. Open and close
 * need no request. */
ZAR_API uint32_t zarwto(void** handle_pp, feedback* fb, zarwto_request* request, int32_t operation);

/* Shows the title, and then the bytes in hexadecimal, on standard output. */
ZAR_API void wto_dump(const char* title, const void* buffer, int32_t length);

#endif
