/* Common runtime calls. A text that one returns is the platform's, good until the same call is
 * made again. */
#ifndef QX_COMMON_H
#define QX_COMMON_H

#include "qx/api.h"

/* The value of an environment variable, or NULL. */
QX_API const char* QXgetenv(const char* name);

/* The path of the first executable file of this name along PATH, or NULL. */
QX_API const char* QXsearchPATH(const char* name);

/* This node's name. */
QX_API const char* qx_nodename(void);

/* The login name of the process's effective user, or NULL when it has none. */
QX_API const char* qx_set_user(void);

/* Replaces each character of `text` that occurs in `from` by the one at the same place in `to`.
 * With `from` NULL and `to` "toupper" it upper-cases. `reserved` is 0. Returns `text`. */
QX_API char* QXtrans(char* text, const char* to, const char* from, int reserved);

/* Upper-cases `text` and returns it. */
QX_API char* strupr(char* text);

/* Reverse the four, or two, bytes at an address that need not be aligned. */
QX_API void swapint(void* value);
QX_API void swapshort(void* value);

/* One row of a signal table. A row whose number is QX_SIG_END ends the table. */
typedef struct qx_signal {
  int number;
  void (*handler)(int);
} qx_signal;

enum { QX_SIG_INSTALL = 1, QX_SIG_RESTORE = 2 };
enum { QX_SIG_END = -2 };

/* As a handler: the signal keeps the one it has. */
#define QX_SIG_KEEP ((void (*)(int))(-2))

/* Installs the table's handlers, which interrupt a wait, or puts back those that the last install
 * replaced. Returns 0, or -1 when a row or the function is not valid. */
QX_API int QXsig(int function, const qx_signal* table);

#endif
