/* The date service.
 *
 * An internal date is (year - 1900) * 1000 + day of year, for the years 1960 to 2099; 0 is no date
 * (ZEROS), and the retention keywords are pseudo-dates from 9988000 up. A time is hundredths of a
 * second since midnight.
 *
 * A pattern has up to 11 characters: YYYY with DDD, or YYYY or YY with MM or MMM and DD, in any
 * order, with blanks or any of ",-./" between them. A handle's preferred format is the pattern in
 * the environment variable QXR_DATEFMT, else in the logical name QX_ZAR_DATEFMT, else DD-MMM-YYYY.
 *
 * A request that succeeds leaves `fdbk` 0 and `msg` all NUL. One that fails returns ZAR_FATAL, with
 * a zardate_error in `fdbk` and its terminated text in `msg`, and changes no output field unless
 * its description says so.
 */
#ifndef ZAR_ZARDATE_H
#define ZAR_ZARDATE_H

#include <assert.h>

#include "zar/feedback.h"

/* Each with the fields of dt_date that it reads and, after the arrow, writes. */
enum zardate_request {
  ZARDATE_ADD_DAYS = 0,      /* to.date, days -> new_date */
  ZARDATE_ADD_WORK = 1,      /* to.date, days (Monday to Friday) -> new_date */
  ZARDATE_ADD_YEARS = 2,     /* to.date, years -> new_date, with the same day of the year */
  ZARDATE_CLOSE = 3,         /* frees the handle and clears the handle word */
  ZARDATE_FROM_EXTERNAL = 4, /* from.text, a date, keyword, TODAY or the like -> to.date, type */
  ZARDATE_FROM_HDR1 = 5,     /* from.text, a tape label's cyyddd -> to.date */
  ZARDATE_FROM_JFCB = 6,     /* from.word, pattern ("KEY" for a keyword) -> to.date, type */
  ZARDATE_KWD_CONFLICT = 7,  /* to.date, from.date; fails when the two do not go together */
  ZARDATE_NUM_DAYS = 8, /* to.date less from.date -> days; a negative count is stored, and fails */
  /* pattern, or NULL. When that is refused the result is ZAR_ERROR and the handle is open. */
  ZARDATE_OPEN = 9,
  ZARDATE_RETURN_DATE = 10, /* -> to.date, time: local time now */
  ZARDATE_RETURN_TYPE = 11, /* to.date -> type */
  ZARDATE_SET_FORMAT = 12,  /* pattern; "DEFAULT" goes back to the site's preferred format */
  ZARDATE_SET_KEYWORD = 13, /* pattern (such as "CYCLE/"), days (its number) -> to.date, type */
  ZARDATE_SUB_DAYS = 14,    /* from.date, days -> new_date */
  ZARDATE_SUB_YEARS = 15,   /* from.date, years -> new_date */
  ZARDATE_TEST_FORMAT = 16, /* pattern */
  ZARDATE_TO_EXPLODED = 17, /* from.date -> to.exploded */
  ZARDATE_TO_EXTERNAL = 18, /* as ZARDATE_TO_PREFERRED, in `pattern`; "DEFAULT" is DD-MMM-YYYY */
  ZARDATE_TO_HDR1 = 19,     /* from.date -> to.text */
  ZARDATE_TO_JFCB = 20,     /* from.date -> to.word, (year - 1900) * 65536 + day of year */
  /* from.date -> to.text, 11 characters and a NUL, "**INVALID**" on failure; and type, unless the
   * date is a keyword. */
  ZARDATE_TO_PREFERRED = 21,
  ZARDATE_EXT_TIME = 22,     /* from.text, hh:mm[:ss[.cc]] up to 24:00 -> time */
  ZARDATE_EXT_TIME_LONG = 25 /* the same, up to 99 hours */
};

enum zardate_error {
  ZARDATE_INVALID_REQUEST = 1,
  ZARDATE_CANNOT_OPEN = 3,
  ZARDATE_INVALID_TO_DATE = 4,
  ZARDATE_INVALID_NEW_DATE = 5,
  ZARDATE_INVALID_FROM_DATE = 6,
  ZARDATE_UNSUPPORTED_FORMAT = 7,
  ZARDATE_NEGATIVE_DAYS = 12,
  ZARDATE_NO_MEMORY = 13,
  ZARDATE_KEYWORD_CONFLICT = 14,
  ZARDATE_INVALID_TIME = 15,
  ZARDATE_NOT_OPEN = 16
};

enum zardate_type {
  ZARDATE_TYPE_ZEROS = 0,
  ZARDATE_TYPE_DATE = 1,
  ZARDATE_TYPE_FOREIGN = 2,
  ZARDATE_TYPE_LDATE = 3,
  ZARDATE_TYPE_CYCLE = 4,
  ZARDATE_TYPE_CATALOG = 5,
  ZARDATE_TYPE_PERMANENT = 6,
  ZARDATE_TYPE_STATS = 7,
  ZARDATE_TYPE_USER = 8,
  ZARDATE_TYPE_MSG = 9,
  ZARDATE_TYPE_RETPD = 10,
  ZARDATE_TYPE_RETPY = 11,
  ZARDATE_TYPE_KEYWORD_AS_DATE = 13 /* a keyword written as YYYY/DDD, such as 9999/999 */
};

/* Texts are padded, but for `digits`. */
typedef struct dt_exploded {
  char format[10]; /* the pattern that covers the date */
  char short_format[6];
  char weekday[10];
  char short_weekday[3];
  char weekday_number; /* '1' Sunday to '7' Saturday */
  char weekend;        /* 'E' on Saturday and Sunday, else 'W' */
  char leap;           /* '1' or '0' */
  int32_t date;
  char month[10];
  char short_month[3];
  char digits[12]; /* MMDDYYYYDDD, terminated */
} dt_exploded;

typedef union dt_area {
  char text[64]; /* terminated; of a date or a time, the first 11 characters count */
  int32_t date;
  int32_t word;
  dt_exploded exploded;
} dt_area;

/* Clear it before its first use. */
typedef struct dt_date {
  dt_area to;
  dt_area from;
  dt_area new_date;
  const char* pattern;
  int32_t days;
  int32_t time;
  int32_t years;
  int32_t type; /* a zardate_type */
} dt_date;

static_assert(sizeof(dt_area) == 64 && offsetof(dt_date, pattern) == 192, "dt_date moved");

/* The handle word: NULL while no handle is open. */
typedef void* dt_handle;

/* Every request but ZARDATE_OPEN needs an open handle. */
ZAR_API uint32_t zardate(dt_handle* handle, feedback* fb, int32_t request, dt_date* record);

/* Clears the record, then stores today in `to.date` and the time of day in `time`. */
ZAR_API void getCurDate(dt_date* record);

/* Returns 1: the service's message texts are constants, and always at hand. */
ZAR_API int32_t openmsg(void);

#endif
