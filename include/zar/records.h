/* The catalogue records: one row of zar_volset, zar_vol or zar_file, columns in table order.
 *
 * Texts are padded. A node name or user id is stored only up to its first blank. A volume serial
 * is six characters in a field of sixteen. Dates are internal dates (0 is no date), times are
 * hundredths of a second since midnight, and flags are 'Y' or 'N'. Whoever changes a row stamps
 * its audit columns, `aucode` to `auuserid`. Spare fields are never written to the catalogue.
 */
#ifndef ZAR_RECORDS_H
#define ZAR_RECORDS_H

#include <assert.h>

#include "zar/api.h"

/* A volume set: the chain of volumes that is written as one, named by the first of them. */
typedef struct VS_local {
  char fstvol[16];
  int16_t volcnt;
  int16_t filecnt;
  int16_t lbltype; /* a code of TM_LBLTYPE_TABLE */
  int32_t cdate;   /* creation */
  int32_t ctime;
  int32_t ldate; /* last use */
  char luserid[32];
  int32_t expdt;  /* expiration */
  int32_t eexpdt; /* `expdt` before the set was scratched */
  char edmid[8];  /* the program that manages the set; blank when none does */
  char fscratch;
  char fmount;
  char fopen;
  char fabort;
  char ftemp;
  char protsys[4]; /* "RWED", with a blank for each access that is not granted */
  char protgrp[4];
  char protown[4];
  char protwld[4];
  int16_t aucode;
  int32_t audate;
  char aunode[64];
  int16_t auopsys; /* a code of TM_OPSYS_TABLE */
  int32_t autime;
  char aupgmid[8];
  char auuserid[32];
  int32_t spare_int[6];
  char spare_text[4][255];
} VS_local;

/* A tape volume. */
typedef struct VL_local {
  char volser[16];
  char fstvol[16]; /* its set */
  int16_t volseq;  /* its place in the set */
  char file17[17];
  int16_t filegen;
  int16_t filever;
  int32_t density;
  int16_t media;
  int32_t blkcnt;
  int16_t usecnt;
  int16_t clncnt; /* cleanings, and the date and `usecnt` of the last */
  int32_t clndate;
  int16_t clnuse;
  char location[8]; /* blank while the volume is checked in */
  char container[8];
  int32_t locdate; /* last change of location */
  int32_t loctime;
  char slot[6];
  char srvcdesc[8];
  int16_t prerrc; /* error counters; cleaning resets those that end in c */
  int16_t prerri;
  int16_t pwerrc;
  int16_t pwerri;
  int16_t trerrc;
  int16_t trerri;
  int16_t twerrc;
  int16_t twerri;
  char efstvol[16]; /* `fstvol` and `volseq` before its set was scratched */
  int16_t evolseq;
  char lunit[15]; /* last use */
  int16_t ldevtype;
  int32_t bthdate;
  char vendor[8];
  char fbadtap;
  char ferase;
  char fezar;
  char fclean;
  char fservice; /* 'A' active or 'I' inactive */
  int16_t aucode;
  int32_t audate;
  char aunode[64];
  int16_t auopsys;
  int32_t autime;
  char aupgmid[8];
  char auuserid[32];
  char full;
  int32_t spare_int[7]; /* a read fills the first */
  char spare_text[4][255];
} VL_local;

/* A file on a volume set. Fields that begin with c tell of its creation, with l of its last use. */
typedef struct FL_local {
  char filename[255];
  int16_t filegen;
  int16_t filever;
  char fstvol[16]; /* its set */
  int16_t filseq;  /* its place in the set */
  char volser[16];
  int16_t volcnt;
  int16_t recfm; /* a code of TM_RECFM_TABLE */
  int32_t lrecl;
  int32_t blksize;
  int32_t blkcnt;
  int32_t expdt;
  char expdtorg[8]; /* the expiration as it was first given */
  int32_t cdate;
  char cddname[8];
  char cjob[40];
  char cnode[64];
  int16_t copsys;
  char cprogram[79];
  char cstep[8];
  int32_t ctime;
  char cunit[15];
  int16_t cdevtype;
  char cuserid[32];
  int16_t cgroup;
  int32_t cuic;
  int32_t ldate;
  char lddname[8];
  char ljob[40];
  char lnode[64];
  int16_t lopsys;
  int32_t ltime;
  char luserid[32];
  char lunit[15];
  int16_t ldevtype;
  char fopen;
  char faccess; /* 'A', 'I', 'O' or 'R' */
  char fcatlg;
  char acct[50];
  int16_t aucode;
  int32_t audate;
  char aunode[64];
  int16_t auopsys;
  int32_t autime;
  char aupgmid[8];
  char auuserid[32];
  int32_t spare_int[6];
  char spare_text[4][255];
} FL_local;

static_assert(sizeof(VS_local) == 1268 && offsetof(VS_local, spare_int) == 224, "VS_local moved");
static_assert(sizeof(VL_local) == 1360 && offsetof(VL_local, spare_int) == 312, "VL_local moved");
static_assert(sizeof(FL_local) == 1984 && offsetof(FL_local, spare_int) == 940, "FL_local moved");

#endif
