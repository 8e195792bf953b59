/* The list of receivers, such as tape servers and clients, for the management console. */
#ifndef ZAR_NODES_H
#define ZAR_NODES_H

#include "zar/api.h"

enum gwbkq_operation { GWBKQ_FIRST = 1, GWBKQ_NEXT = 2, GWBKQ_END = 3 };

/* The caller sets `op` and the two patterns, and does not move the block during a listing. */
typedef struct gwbkq_request {
  int32_t op; /* a gwbkq_operation */
  struct gwbkq_request* self;
  int32_t count;  /* the receivers in the listing */
  char text[256]; /* after a failure: terminated text, -1 and message code */
  int32_t status;
  uint32_t code;
  char receiver_pattern[21]; /* a name, or its beginning and '*' */
  char node_pattern[65];     /* blank for this node; a pattern of fnmatch(3) if it has * . or [ */
  char receiver[21];         /* the result, terminated */
  char node[65];
  void* list;
  void* position;
} gwbkq_request;

/* GWBKQ_FIRST starts a listing and GWBKQ_NEXT goes on with it; each returns 0 with a result.
 * GWBKQ_END releases the listing and returns 0. A failure releases it too and returns -1; the end
 * of the receivers is the failure ZAR_NODES_NO_MORE. */
ZAR_API int32_t GwBkq_Nodes(gwbkq_request* request);

#endif
