/* The site options: the logical names QX_ZAR_* of the table LNM_TABLE. */
#ifndef ZAR_ZAROPTS_H
#define ZAR_ZAROPTS_H

#include <assert.h>

#include "zar/feedback.h"

/* Texts are padded. `abe`, `keytape` and `rperiod` are internal dates. */
typedef struct OP_local {
  char company[30];
  char datefmt[11];
  int32_t abe;
  char cday;
  char cjob;
  char cuser;
  uint16_t rcycdays;
  char dchg;
  int32_t keytape;
  char gumlabel; /* QX_ZAR_LAB */
  char lchg;
  char mixexp;
  int32_t rperiod; /* QX_ZAR_RP */
  char roption[3]; /* QX_ZAR_RO, a digit an item: '1' RMS, '2' DCL, '3' RULE, '0' none */
} OP_local;

static_assert(sizeof(OP_local) == 72, "OP_local moved");

/* Sets every option to its default, then reads ABE, CDAY, CJOB, COMPANY, CUSER, RCYCDAYS, DCHG,
 * DATEFMT, LAB, KEYTAPE, LCHG, MIXEXP, RP and RO. The first that is missing, or is not the date
 * it should be, ends the reading with ZAR_FATAL. */
ZAR_API uint32_t zaropts(OP_local* options);

/* Stores `length` characters, 30 at most, of the padded value of a name of LNM_TABLE. A name that
 * is not defined gives ZAR_FATAL and stores nothing. `access_mode` is ignored. */
ZAR_API uint32_t trnlog(const char* name, char* value, int32_t length, int32_t access_mode);

#endif
