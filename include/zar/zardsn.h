/* Data set names: a full name is a base name with a generation and a version. A name ends at its
 * first blank. */
#ifndef ZAR_ZARDSN_H
#define ZAR_ZARDSN_H

#include "zar/feedback.h"

enum zardsn_mode {
  /* From `full` to `base`, `gen` and `ver`. A name without the style's suffix, or with a number
   * too large for `gen`, is all base name, of generation 1 and version 0. */
  ZARDSN_SPLIT = 0,
  /* The reverse. With `gen` and `ver` both 0 there is no suffix, whatever the style. */
  ZARDSN_BUILD = 1
};

enum zardsn_style {
  ZARDSN_NUMBERED = 1,   /* BASE;n where n = (gen - 1) * 100 + 1 + ver */
  ZARDSN_GENERATION = 2, /* BASE.GggggVvv */
  ZARDSN_PLAIN = 5       /* BASE */
};

/* Not condition values. */
enum zardsn_failure { ZARDSN_UNKNOWN_MODE = 2, ZARDSN_UNKNOWN_STYLE = 3, ZARDSN_TOO_LONG = 4 };

typedef struct dsn_info {
  int16_t dotpos;  /* the place of the first full stop, from 1; 0 for none and in a plain split */
  int16_t namelen; /* the length of the name that the call produced */
  int16_t style;
  int16_t gen;
  int16_t ver;
  char base[255]; /* padded */
  char full[255]; /* padded */
} dsn_info;

/* Returns ZAR_SUCCESS or a zardsn_failure. */
ZAR_API uint32_t zardsn(dsn_info* name, int32_t mode);

#endif
