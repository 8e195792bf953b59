/* What every header of the library shares.
 *
 * The library runs no code when it is loaded and starts no thread. Every service keeps
 * process-wide state, so call it from one thread at a time and never from a signal handler.
 * No call throws. A "padded" field is filled up with blanks and has no terminator.
 */
#ifndef ZAR_API_H
#define ZAR_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define ZAR_API extern "C" __attribute__((visibility("default")))
#else
#define ZAR_API extern
#endif

#endif
