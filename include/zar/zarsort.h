/* The record sort: stable, in the caller's process, fed and emptied through two exits.
 *
 * It holds at most 800 records in memory; the rest wait in nameless work files in TMPDIR.
 */
#ifndef ZAR_ZARSORT_H
#define ZAR_ZARSORT_H

#include "zar/feedback.h"

/* Any other type compares as unsigned bytes. Characters compare up to a NUL. */
enum zarsort_type {
  ZARSORT_TEXT = 0,
  ZARSORT_ZONED = 1,
  ZARSORT_PACKED = 2,
  ZARSORT_CHARACTERS = 3,
  ZARSORT_BYTES = 4
};

enum { ZARSORT_ASCENDING = 0, ZARSORT_DESCENDING = 1 };

/* Of the records with one key, only the first to arrive is delivered. */
enum { ZARSORT_DROP_DUPLICATES = 0x10 };

typedef struct vaxkey_p {
  int16_t tsk_dtype;
  int16_t tsk_order; /* anything but 0 is descending */
  int16_t tsk_offset;
  int16_t tsk_length;
} vaxkey_p;

typedef struct sort_p {
  uint32_t tp_options;
  /* Stores a record and its length, 1 to `tp_reclen`, and returns nonzero; 0 at the end. */
  int (*tp_e15)(void* record, uint16_t* length);
  /* Gets each record in key order, good for the call only, and then NULL with length 0. A sort
   * that fails makes no such end call. The result is ignored. */
  int (*tp_e35)(const void* record, uint32_t length);
  int16_t tp_reclen;
  int16_t tp_keycnt;
  const vaxkey_p* tp_keys; /* the most significant first */
} sort_p;

/* Returns ZAR_SUCCESS or ZAR_FATAL. A record that is too short to hold its keys is the caller's
 * bug: the sort says so on standard error and ends the process with exit status -1. */
ZAR_API uint32_t zarsort(const sort_p* request, feedback* fb);

#endif
