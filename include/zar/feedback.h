/* The feedback area, and the calls that turn a message code into text.
 *
 * A service returns a library status (ZAR_SUCCESS, ZAR_WARNING, ...) and, unless its header says
 * otherwise, writes the same status, its own message code and the text into a feedback area that
 * the caller owns. A service with state takes the address of the caller's handle pointer first:
 * its open request fills the pointer and its close request clears it.
 */
#ifndef ZAR_FEEDBACK_H
#define ZAR_FEEDBACK_H

#include "zar/api.h"
#include "zar/apimsgc.h"

typedef struct feedback {
  uint32_t rc;   /* library status */
  uint32_t fdbk; /* message code; a few services put a small number here */
  char msg[80];  /* padded; holds a NUL only where the service says so */
} feedback;

/* Fills `msg` with the text of `fdbk`, conversions unfilled, padded to 79 characters and
 * terminated. Returns the catalogue's status: ZAR_SUCCESS when it knows the code. */
ZAR_API uint32_t zarmsg(feedback* fb);

/* Fills `msg` with the terminated text of `fdbk` and `count` arguments, each passed as a
 * uintptr_t; those after the twelfth are ignored. Sets `rc` from the code's severity, shows the
 * text on standard error unless that is success, and returns `rc`.
 * For a code that the catalogue lacks, `rc` is the catalogue's status, nothing is shown and the
 * result is ZAR_SUCCESS. A negative count gives ZAR_FATAL and leaves `rc` alone. */
ZAR_API uint32_t zarcmsgp(feedback* fb, int32_t count, ...);

/* Writes the text of `code` to the message log as an error line. `argument` is the number, or the
 * address of the text, that the first conversion takes. Returns 1. */
ZAR_API int32_t printError(uint32_t code, uintptr_t argument);

/* As printError, and also stores `code` in `fdbk` and fills `msg` as zarmsg does. Returns `rc`,
 * which it does not change. */
ZAR_API uint32_t zar_error(feedback* fb, uint32_t code, uintptr_t argument);

#endif
