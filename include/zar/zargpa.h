/* The record service: whole catalogue records to and from their tables.
 *
 * It works on an open zardb handle, passes on that service's statuses and feedback, and neither
 * begins nor ends a transaction.
 */
#ifndef ZAR_ZARGPA_H
#define ZAR_ZARGPA_H

#include "zar/feedback.h"
#include "zar/records.h"

/* Below, a selection is ZARGPA_BY_KEY, a zargpa_key and the address of the key's bytes, or
 * ZARGPA_BY_WHERE and an SQL condition. */
enum zargpa_request {
  /* Table, record. */
  _ZAMGPA_ADD = 1,
  /* Table, selection, record, then ZARGPA_SINGLE_FETCH, or ZARGPA_KEEP_CURSOR and a void** for
   * the cursor. Reads the first row; a failure, ZAR_DB_NO_ROW too, leaves no cursor open. */
  _ZAMGPA_GET = 2,
  /* Table, void** cursor, record. The end of the rows, or a failure, closes the cursor. */
  _ZAMGPA_GET_NEXT = 3,
  /* Table, selection, record. Rewrites every named column of the selected rows. */
  _ZAMGPA_PUT = 4
};

enum zargpa_table { ZARGPA_VOLSET = 1, ZARGPA_VOLUME = 2, ZARGPA_FILE = 3 };
enum zargpa_selection { ZARGPA_BY_KEY = 1, ZARGPA_BY_WHERE = 2 };
enum zargpa_cursor_mode { ZARGPA_SINGLE_FETCH = 1, ZARGPA_KEEP_CURSOR = 2 };

/* For a volume set, every key number selects by `fstvol`. */
enum zargpa_key {
  ZARGPA_KEY_FSTVOL = 1,  /* volume set: char[16] */
  ZARGPA_KEY_VOLSER = 2,  /* volume: char[16] */
  ZARGPA_KEY_VOLSEQ = 3,  /* volume: `fstvol` char[16], int16_t */
  ZARGPA_KEY_FILSEQ = 4,  /* file: `fstvol` char[16], int16_t */
  ZARGPA_KEY_FILENAME = 5 /* file: `cuserid` char[32], char[255] */
};

/* A request, table or key number that does not exist gives ZAR_FATAL, sends nothing and leaves
 * the feedback area alone. */
ZAR_API int32_t zargpa(void** handle_pp, feedback* fb, int32_t request, ...);

typedef struct key_data {
  int32_t which_key;
  const void* key_p;
} key_data;

typedef struct cursor_data {
  int32_t cursor_mode;
  void** sqlreq_pp; /* NULL for ZARGPA_SINGLE_FETCH */
} cursor_data;

typedef struct getput_data {
  int32_t by_type;
  union {
    const key_data* key_data_p; /* ZARGPA_BY_KEY */
    const char* where_p;        /* any other `by_type` */
  } where_data;
  const cursor_data* cursor_p; /* for a get only */
} getput_data;

/* The same requests, one entry a table. */
ZAR_API int32_t zargpa_add_volset(void** handle_pp, feedback* fb, const VS_local* record);
ZAR_API int32_t zargpa_add_volume(void** handle_pp, feedback* fb, const VL_local* record);
ZAR_API int32_t zargpa_add_file(void** handle_pp, feedback* fb, const FL_local* record);

ZAR_API int32_t zargpa_get_volset(void** handle_pp, feedback* fb, VS_local* record,
                                  const getput_data* which);
ZAR_API int32_t zargpa_get_volume(void** handle_pp, feedback* fb, VL_local* record,
                                  const getput_data* which);
ZAR_API int32_t zargpa_get_file(void** handle_pp, feedback* fb, FL_local* record,
                                const getput_data* which);

ZAR_API int32_t zargpa_getnxt_volset(void** handle_pp, feedback* fb, VS_local* record,
                                     void** sqlreq_pp);
ZAR_API int32_t zargpa_getnxt_volume(void** handle_pp, feedback* fb, VL_local* record,
                                     void** sqlreq_pp);
ZAR_API int32_t zargpa_getnxt_file(void** handle_pp, feedback* fb, FL_local* record,
                                   void** sqlreq_pp);

ZAR_API int32_t zargpa_put_volset(void** handle_pp, feedback* fb, const VS_local* record,
                                  const getput_data* which);
ZAR_API int32_t zargpa_put_volume(void** handle_pp, feedback* fb, const VL_local* record,
                                  const getput_data* which);
ZAR_API int32_t zargpa_put_file(void** handle_pp, feedback* fb, const FL_local* record,
                                const getput_data* which);

/* Fills `msg` with the text of `fdbk`. Unless `param` is NULL, the text's conversion takes the
 * text ('C'), int32_t ('L') or int16_t ('S') at that address. */
ZAR_API void zargpa_callmsg(feedback* fb, const void* param, char type);

#endif
