/* The column dictionaries of the console's tables: volume sets (VS), volumes (VL), files (FL) and
 * site options (OP).
 *
 * T_dat holds a table's rows in the order in which a selection answers them, T_valdat the address
 * of each and T_cols the name of each. They belong to the library; only read them.
 */
#ifndef ZAR_DICTIONARIES_H
#define ZAR_DICTIONARIES_H

#include "zar/api.h"

/* Room for any display text, and for the SQL literal of any value of a request. */
enum { COLDEF_TEXT_SIZE = 260, COLDEF_LITERAL_SIZE = 264 };

/* One column. Give each of its functions `dsplen` as `len`. Texts are NUL-terminated. Those that
 * take a typed `text` may upper-case it and pad it to `len`, so it needs room for that. */
typedef struct coldef {
  const char* name;
  int16_t dsplen; /* the width of its text, which only a number may exceed */

  /* 0 when a user may type `text` here, and otherwise 1. */
  int (*validate)(char* text, int len);

  int16_t recoff; /* where its field lies in the table's record; 0 when it has none */

  /* Writes the display text of the record's field. Returns 0, or 1 when it has no date service. */
  int (*toconv)(char* out, const void* field, int len);

  /* Writes the SQL literal for `text`: 0 for a value that it cannot convert. Returns 1 when the
   * value of a text or number column held a wildcard, * or ?, and otherwise 0. */
  int (*fromconv)(char* text, char* out, int len);
} coldef;

enum { VS_NCOLS = 29, VL_NCOLS = 50, FL_NCOLS = 48, OP_NCOLS = 13 };

ZAR_API coldef VS_dat[VS_NCOLS];
ZAR_API coldef* VS_valdat[VS_NCOLS];
ZAR_API coldef VL_dat[VL_NCOLS];
ZAR_API coldef* VL_valdat[VL_NCOLS];
ZAR_API coldef FL_dat[FL_NCOLS];
ZAR_API coldef* FL_valdat[FL_NCOLS];
ZAR_API coldef OP_dat[OP_NCOLS];
ZAR_API coldef* OP_valdat[OP_NCOLS];
ZAR_API const char* VS_cols[VS_NCOLS];
ZAR_API const char* VL_cols[VL_NCOLS];
ZAR_API const char* FL_cols[FL_NCOLS];
ZAR_API const char* OP_cols[OP_NCOLS];

/* A host calls this before its first request. The dictionaries are complete from then on. */
ZAR_API void TABLE_Init(void);

#endif
