/* Catalogue calls that run the installation's command programs, found under QXRGLBL0000.
 *
 * Each waits for its program and returns that program's exit code. A volume serial is six letters
 * or digits. Failures other than QXR_INVALID_ARGUMENT are also told on standard error.
 */
#ifndef ZAR_QXR_H
#define ZAR_QXR_H

#include "zar/api.h"

/* The exit codes of qxstat and qxcat. */
enum qxr_code {
  QXR_SUCCESS = 0,
  QXR_NOT_DEFINED = 1,
  QXR_NOT_ACTIVE = 2,
  QXR_NOT_SCRATCH = 3,
  QXR_INTERNAL_ERROR = 4, /* also: no root, or a program that did not start or was killed */
  QXR_INVALID_ARGUMENT = 5,
  QXR_NO_DATABASE = 6,
  QXR_DATABASE_ERROR = 7
};

/* Runs qxstat. QXR_SUCCESS for a usable scratch tape, and for one whose set is mounted and open.
 * The codes that describe the tape are answers, and are not told on standard error. */
ZAR_API int32_t QXRtape_status(const char* volser);

/* If the status is QXR_SUCCESS, runs qxcat: the scratch tape now holds the file `data_set` (1 to
 * 79 characters), and its set is mounted and open. `job` (1 to 8) and `unit` may be NULL. The file
 * is kept for `days`, or for 30 when that is less than 1. */
ZAR_API int32_t QXRcat_tape(const char* volser, const char* data_set, const char* job,
                            const char* unit, int32_t days);

/* If the status is QXR_SUCCESS, runs qxtape to mark the set that begins with `volser` as neither
 * mounted nor open. A failure from there on is qxtape's exit code. */
ZAR_API int32_t QXRclose_tape(const char* volser);

#endif
