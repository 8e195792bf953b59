/* Paged report files: each page opens with the date, the company, its number and the caller's
 * header lines. A line is cut at 131 characters.
 *
 * A failure returns ZAR_FATAL and fills `fdbk` and `msg`; nothing else touches the feedback area.
 */
#ifndef ZAR_ZARPRINT_H
#define ZAR_ZARPRINT_H

#include "zar/feedback.h"

/* A header list is an array of texts ended by NULL. It is borrowed until it is replaced. */
enum zarprint_function {
  /* `data` is a header list and `count` the lines of a page, 0 for 55. Creates or empties the
   * file. The logical name QX_ZAR_COMPANY must be defined. */
  ZARPRINT_OPEN = 1,
  /* Fails when any part of the report could not be written, and frees the handle all the same. */
  ZARPRINT_CLOSE = 2,
  ZARPRINT_LINE = 3, /* `data` is the text */
  ZARPRINT_NEW_PAGE = 4,
  ZARPRINT_NEW_HEADERS = 5, /* `data` is a header list; starts a page with the number 1 */
  /* `data` is the text, written `count` times. The end of the page ends the repetition too. */
  ZARPRINT_REPEAT = 6
};

/* Any other function does nothing and succeeds. */
ZAR_API uint32_t zarprint(void** handle_pp, feedback* fb, const void* data, int32_t function,
                          int32_t count, const char* file_name);

#endif
