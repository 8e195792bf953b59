/* The SHOW screens: catalogue records in lines of 80 characters, the last of them a newline.
 *
 * Screens go to the caller's output routine. A DETAIL display is a series of calls, one an entry
 * of its lists: the engine writes headings and questions to standard output, reads the answers
 * from standard input, and tells the caller in `answer` and `subtype` what to pass next.
 */
#ifndef ZAR_ZARSHOW_H
#define ZAR_ZARSHOW_H

#include "zar/records.h"
#include "zar/zardate.h"

/* Set by a host that runs under the console. With any value but 0 no question is asked and each
 * is answered QUIT; with 1, what would go to standard output goes to standard error. */
ZAR_API int32_t zar_gui_flag;

enum zarshow_kind {
  /* `record_p` is a show_relations. */
  ZARSHOW_VOLSET_DETAIL = 1, /* begins with the set, and the answer ZARSHOW_ASK */
  ZARSHOW_VOLUME_DETAIL = 3, /* begins with the volume; then its files */
  ZARSHOW_FILE_DETAIL = 4,   /* begins with the file; then its volumes */
  /* `record_p` is the record. */
  ZARSHOW_VOLSET = 5,
  ZARSHOW_VOLUME = 6,
  ZARSHOW_FILE = 7,
  ZARSHOW_OPTIONS = 8
};

enum zarshow_subtype { ZARSHOW_OF_VOLSET = 1, ZARSHOW_OF_VOLUME = 2, ZARSHOW_OF_FILE = 3 };

enum zarshow_answer {
  ZARSHOW_ASK = 'A',
  ZARSHOW_BOTH_LISTS = 'B',
  ZARSHOW_CONTINUE = 'C',
  ZARSHOW_FILE_LIST = 'F',
  ZARSHOW_QUIT = 'Q',
  ZARSHOW_VOLUME_LIST = 'V'
};

/* Any other mode is by screen. */
enum zarshow_outmode { ZARSHOW_BY_LINE = 'L', ZARSHOW_BY_SCREEN = 'D' };

enum { ZARSHOW_LINE_WIDTH = 80, ZARSHOW_NO_FEEDBACK = 99 };

/* NULL where there is no such record. */
typedef struct show_relations {
  const VS_local* volset;
  const VL_local* volume;
  const FL_local* file;
} show_relations;

/* Clear it before its first use. */
typedef struct show_info {
  char built[7]; /* the engine's: 'F' for each kind that has been shown in full */
  char answer;
  int32_t subtype; /* which record of a DETAIL display this call shows */
  char outmode;
  int32_t kind;
  const void* record_p;
  /* Gets `count` lines, not terminated. Its status is the status of the call. */
  uint32_t (*print_func)(void* print_arg1, feedback* fb, uint32_t print_arg2, const char* lines,
                         int32_t count);
  void* print_arg1;
  uint32_t print_arg2;
  dt_handle dthandle_p; /* open; dates are shown in its preferred format */
  dt_date* dtrec_p;     /* the engine's to use, or NULL */
  const char* screen_p; /* the engine's: the last screen, until the next call */
  int32_t lines;        /* the engine's: lines used on the page */
} show_info;

ZAR_API uint32_t zarshow(show_info* request, feedback* fb);

enum zargdsps_table {
  ZARGDSPS_OPTIONS = 0,
  ZARGDSPS_VOLSET = 1,
  ZARGDSPS_VOLUME = 2,
  ZARGDSPS_FILE = 3
};

/* Store where each field that SHOW knows lies in its record: 14 offsets for the options, 27 for a
 * volume set, 45 for a volume and 46 for a file. Another table gives ZAR_FATAL with `fdbk` 1. */
ZAR_API uint32_t zargdsps(int32_t table, int16_t* offsets, feedback* fb);
ZAR_API void zargdsps_options(int16_t* offsets);
ZAR_API void zargdsps_volset(int16_t* offsets);
ZAR_API void zargdsps_volume(int16_t* offsets);
ZAR_API void zargdsps_file(int16_t* offsets);

#endif
