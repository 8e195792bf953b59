/* The console request: a verb, a table, who asks, and named columns with their values.
 *
 * The caller owns the record and clears it before filling it; the library keeps no pointer to it.
 * Texts are NUL-terminated, or fill their field. Verbs, objects and names are in upper case.
 */
#ifndef ZAR_KPDDAT_H
#define ZAR_KPDDAT_H

#include <assert.h>
#include <stdio.h>

#include "zar/api.h"

enum {
  KPD_COLUMN_SLOTS = 100,
  KPD_MOST_COLUMNS = 99, /* a request that states more is refused */
  KPD_VALUE_SIZE = 260
};

enum { KPD_PICK_LIST = 0x40 }; /* in `reqflags`: list the schedules, not the descriptors */
enum { KPD_DEFAULTED = 0x80 }; /* in `colflags`: the value is a default */

typedef struct KPDDAT {
  char host_head[20]; /* the `host` fields are the caller's own */
  char nrows[12];     /* in decimal, the number of rows that the last selection found */
  /* NULL to have a selection answer into this record, or the stream for its rows. */
  FILE* outhandle __attribute__((packed));
  char host_data[270 - sizeof(FILE*)];
  char verb[60];
  char object[40];
  char user[60];
  char node[140];
  uint8_t reqflags;
  uint8_t host_flags;
  char ncols[3]; /* in decimal, the number of columns in use */
  uint8_t colflags[300];
  char colname[KPD_COLUMN_SLOTS][20];
  char colop[KPD_COLUMN_SLOTS][3]; /* =, <>, !=, <, <=, > or >= */
  char colval[KPD_COLUMN_SLOTS][KPD_VALUE_SIZE];
} KPDDAT;

static_assert(sizeof(KPDDAT) == 29207, "KPDDAT changed its size");
static_assert(offsetof(KPDDAT, nrows) == 20 && offsetof(KPDDAT, outhandle) == 32 &&
                  offsetof(KPDDAT, verb) == 302 && offsetof(KPDDAT, object) == 362 &&
                  offsetof(KPDDAT, user) == 402 && offsetof(KPDDAT, node) == 462 &&
                  offsetof(KPDDAT, reqflags) == 602 && offsetof(KPDDAT, ncols) == 604 &&
                  offsetof(KPDDAT, colflags) == 607 && offsetof(KPDDAT, colname) == 907 &&
                  offsetof(KPDDAT, colop) == 2907 && offsetof(KPDDAT, colval) == 3207,
              "KPDDAT moved");

/* The number that the digits of `ncols` make; other characters are skipped. */
ZAR_API int getNbrCols(const KPDDAT* request);

/* Swaps the key columns of a descriptor request, FILENAME and then CPROGRAM, to the front, unless
 * they stand in the first two places already. Returns ZAR_SUCCESS. */
ZAR_API uint32_t sortKeys(KPDDAT* request);

/* How many of the two keys the last sortKeys found. */
ZAR_API int _keys;

/* Cuts the first two values at their first blank and shows them on standard error as the keys. */
ZAR_API void print_where(KPDDAT* request);

#endif
