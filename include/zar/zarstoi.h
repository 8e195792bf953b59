/* Checked conversion of a decimal text to an integer. */
#ifndef ZAR_ZARSTOI_H
#define ZAR_ZARSTOI_H

#include "zar/feedback.h"

enum zarstoi_type { ZARSTOI_INT16 = 1, ZARSTOI_INT32 = 2, ZARSTOI_UINT16 = 3, ZARSTOI_UINT32 = 4 };

/* Does nothing: the limits are constants, and zarstoi works with or without this call. */
ZAR_API void zarstoi_init(void);

/* Stores the number in the variable of that type at `result`. The text is digits only, with no
 * sign or blank; an empty one is 0. Otherwise the result is ZAR_SEVERE, `fdbk` is
 * ZAR_STOI_NOT_A_DIGIT, ZAR_STOI_UNKNOWN_TYPE or ZAR_STOI_OUT_OF_RANGE, and nothing is stored.
 * The value 0 with an unknown type succeeds, and stores nothing. */
ZAR_API uint32_t zarstoi(feedback* fb, const char* text, int32_t type, void* result);

#endif
