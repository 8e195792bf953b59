/* Process information, as the audit columns of the catalogue record it. */
#ifndef ZAR_ZARSYSI_H
#define ZAR_ZARSYSI_H

#include <assert.h>

#include "zar/feedback.h"

/* The code of UNIX in TM_OPSYS_TABLE. */
enum { ZARSYSI_UNIX = 5 };

typedef struct sysdep_info {
  char user[32]; /* the login name, in upper case; padded */
  uint16_t opsys;
  char node[64]; /* padded */
  uint32_t pid;
} sysdep_info;

static_assert(sizeof(sysdep_info) == 104, "sysdep_info moved");

/* Fills the record and leaves the feedback area alone. When the user has no name, `user` is blank
 * and the result is ZAR_SEVERE, with `fdbk` 1 and a text that is also shown on standard error. */
ZAR_API uint32_t zarsysi(sysdep_info* info, feedback* fb);

#endif
