/* The message catalogue and the message log. `file` and `line` are the caller's position. */
#ifndef QX_MESSAGES_H
#define QX_MESSAGES_H

#include "qx/api.h"

enum { QX_MESSAGE_ARGUMENTS = 12 };

typedef struct qx_message {
  uint32_t status; /* not used by the catalogue */
  uint32_t code;
  char text[80];
} qx_message;

/* Fills `text` with the terminated text of `code`. With `arguments`, QX_MESSAGE_ARGUMENTS words
 * that each hold a number or the address of a text, its conversions are filled; with NULL they
 * stay. `options` is 1. Returns ZAR_SUCCESS, or ZAR_ERROR and a text that shows the unknown code.
 */
QX_API uint32_t qxrmsgv(const char* file, int line, qx_message* message, const uintptr_t* arguments,
                        int options);

enum { QX_LOG_CATEGORY = 2 };
enum { QX_LOG_INFO = 0x4100, QX_LOG_ERROR = 0xC100 };

/* Appends `text`, which is never taken as a format, to tape/log/messages.log as one stamped line,
 * or to standard error when the log cannot be written. `category` is QX_LOG_CATEGORY, `reserved`
 * is 0 and `flags` is QX_LOG_INFO or QX_LOG_ERROR. */
QX_API void QXmsgf(int category, int line, const char* file, int reserved, int flags,
                   const char* text);

#endif
