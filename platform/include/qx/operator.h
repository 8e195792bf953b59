/* The operator's console. Here that is the message log, where a line shows the process it came
 * from; each process numbers its own questions. */
#ifndef QX_OPERATOR_H
#define QX_OPERATOR_H

#include "qx/api.h"

/* Asks `question` and returns its reply number, 1 or more, without waiting. `route`, `descriptor`
 * and `option` are for a console that has use for them; the reserved words are 0. */
QX_API int32_t QXwtor(const char* question, uint32_t route, uint32_t descriptor, uint32_t option,
                      int reserved1, int reserved2);

/* Answers a question. `reply` is its number, a blank and the answer; `reserved` is 0. */
QX_API void QXreply(const char* reply, int reserved);

#endif
