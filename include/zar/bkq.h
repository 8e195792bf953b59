/* The backup product's two questions to the catalogue: may it write on a tape, and that it has.
 *
 * Each call connects to the catalogue for its own duration. A text is read up to its NUL or the
 * width given here, whichever comes first.
 */
#ifndef ZAR_BKQ_H
#define ZAR_BKQ_H

#include "zar/feedback.h"

/* The outcome of the call's last database request, or its own refusal. */
typedef struct bkq_result {
  uint32_t status; /* a library status */
  uint32_t code;
  char text[2049]; /* terminated */
} bkq_result;

enum bkq_tape_status {
  BKQ_FAILED = -1,
  BKQ_NOT_DEFINED = 1, /* the volume, or its set */
  BKQ_INACTIVE = 2,
  BKQ_NOT_SCRATCH = 3,
  BKQ_USED = 4, /* in a scratch set, but with a use count or a file name */
  BKQ_SCRATCH = 5
};

/* The codes of BKQupdate's own refusals, which are also their statuses. */
enum {
  BKQ_REFUSED_NOT_SCRATCH = ZAR_FATAL, /* also when another caller claimed the set first */
  BKQ_REFUSED_RETENTION = ZAR_ERROR    /* `days` leads out of the calendar */
};

/* Returns the first bkq_tape_status that holds for `volser` (16). If the site has a script
 * bkq/scripts/zardbchk it runs first, and its failure is BKQ_FAILED with `result` left alone. */
ZAR_API int32_t BKQstatus(const char* volser, bkq_result* result);

/* Claims the scratch set of `volser` (16), leaving it mounted and open, and catalogues the file
 * `file17` (255) that the program `pgmid` (79) wrote on `unit` (15). It is kept for `days`, or
 * with 0 for ever. `edmid` (8) becomes the set's manager unless it is NULL.
 *
 * Returns 0, or BKQ_FAILED with nothing changed. */
ZAR_API int32_t BKQupdate(const char* volser, const char* pgmid, const char* file17,
                          const char* unit, int32_t days, const char* edmid, bkq_result* result);

#endif
