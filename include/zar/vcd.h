/* Vault criteria descriptors: which volume sets a vault cycle rotates, and by which schedule.
 *
 * A descriptor picks sets by the FILENAME of their first file and the CPROGRAM that wrote it. Both
 * may hold the wildcards * and ?, and together they are its key. With SEPDSN or SEPJOB 'Y', each
 * file name or program rotates as a group of its own. With ABEND 'Y' it picks aborted sets only.
 *
 * The calls that take a request return 0 for done and 1 for refused or failed. They leave the
 * shared connection open.
 */
#ifndef ZAR_VCD_H
#define ZAR_VCD_H

#include "zar/dictionaries.h"
#include "zar/kpddat.h"

/* The table's dictionary, like those of dictionaries.h. */
enum { VCD_NCOLS = 12 };
ZAR_API coldef VCD_val[VCD_NCOLS];
ZAR_API coldef* VCD_valdat[VCD_NCOLS];
ZAR_API const char* VCD_cols[VCD_NCOLS];

/* After this the dictionary is complete. Returns 1. */
ZAR_API int VCD_Init(void);

/* Carries out the request's verb on the descriptor that its key columns name. They are moved to
 * the front, and FILENAME is upper-cased.
 *
 *   DEFINE        needs a SCHEDULE that has rotation steps, and drops single quotes from all values
 *   ALTER         sets all of the other columns or none; `ncols` is 2 afterwards
 *   DELETE, DELE  `ncols` is 2 afterwards
 *   LIST          as VCD_Select; without an `outhandle` it prints the answer on standard output
 *
 * A refusal goes to the message log, and a change that the database fails to standard error. */
ZAR_API int vcd_api(KPDDAT* request);

/* Selects descriptors as the selections of console.h do. With an `outhandle`, the object VCD,
 * KPD_PICK_LIST and a first column named SCHEDULE, it writes one line for each schedule instead. */
ZAR_API int VCD_Select(KPDDAT* request);

/* Answers the columns of a new descriptor into the request, each flagged KPD_DEFAULTED. */
ZAR_API int VCD_GetDefaults(KPDDAT* request);

/* 0 when `text` is NAME=value with a value that a user may type in that column, and otherwise 1.
 * It ends `text` at the '=' and may upper-case the value. */
ZAR_API int VCD_ValidateValues(char* text);

#endif
