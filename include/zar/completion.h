/* Child processes and timers that announce their end by posting a completion block.
 *
 * The caller owns the block, sets its `state` to ZAR_RQB_PENDING, keeps it until it is posted or
 * its timer is cancelled, and polls it. Posting happens in a signal handler: a program that uses
 * zarspawn leaves SIGCHLD to the library, and one that uses zartimer leaves it SIGALRM and the
 * process's alarm.
 */
#ifndef ZAR_COMPLETION_H
#define ZAR_COMPLETION_H

#include "zar/feedback.h"

enum zar_rqb_state { ZAR_RQB_PENDING = 1, ZAR_RQB_POSTED = 2 };

/* The head of a completion block. `kind`, and whatever follows the head, is the owner's. */
typedef struct rqb {
  int16_t kind;
  volatile int16_t state;
} rqb;

/* Posts the block and returns 0, or returns 1 for NULL. May be called from a signal handler. */
ZAR_API int32_t ApiPost(rqb* block);

/* Starts `image`, found along PATH, with no arguments and with SIGCHLD ignored, and stores its
 * process id. `astprm` is posted when the child has ended, however it ended and also when the image
 * could not be run. From the first call on, the library reaps every child of the process.
 * Success leaves `msg` alone. The unnamed arguments are ignored. */
ZAR_API uint32_t zarspawn(feedback* fb, const char* image, const void*, uint32_t* pid, const void*,
                          rqb* astprm);

enum zartimer_function {
  /* Posts `astprm` after the duration, cut to whole seconds; at once when that is none. */
  ZARTIMER_START = 1,
  /* Forgets the first pending timer of `astprm`, if there is one, without posting it. */
  ZARTIMER_CANCEL = 2
};

/* Success sets `fdbk` to 0 and leaves `msg` alone. */
ZAR_API uint32_t zartimer(feedback* fb, int32_t function, int32_t hundredths, rqb* astprm);

#endif
