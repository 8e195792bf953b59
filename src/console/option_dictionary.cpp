#include "console/converters.h"
#include "console/define_dictionary.h"
#include "zar/zaropts.h"

#define AT(field) offsetof(OP_local, field)

// clang-format off
#define ROWS(ROW) \
  ROW( 0, ABE,         9, dateval,    todate,   fromdate,    AT(abe)) \
  ROW( 1, CDAY,        1, yesorno,    tochar,   fromupper,   AT(cday)) \
  ROW( 2, CJOB,        1, yesorno,    tochar,   fromupper,   AT(cjob)) \
  ROW( 3, COMPANY,    30, nullval,    tochar,   fromchar,    AT(company)) \
  ROW( 4, CUSER,       1, yesorno,    tochar,   fromupper,   AT(cuser)) \
  ROW( 5, DATEFMT,    11, datefmtval, tochar,   fromchar,    AT(datefmt)) \
  ROW( 6, DCHG,        1, yesorno,    tochar,   fromupper,   AT(dchg)) \
  ROW( 7, GUMLABEL,    1, yesorno,    tochar,   fromupper,   AT(gumlabel)) \
  ROW( 8, KEYTAPE,     9, dateval,    todate,   fromdate,    AT(keytape)) \
  ROW( 9, LCHG,        1, yesorno,    tochar,   fromupper,   AT(lchg)) \
  ROW(10, MIXEXP,      1, LWDval,     tochar,   fromupper,   AT(mixexp)) \
  ROW(11, RCYCDAYS,    3, decimal,    toshort,  fromdecimal, AT(rcycdays)) \
  ROW(12, RPERIOD,     9, dateval,    todate,   fromdate,    AT(rperiod))
// clang-format on

ZAR_DEFINE_DICTIONARY(OP_dat, OP_valdat, OP_cols, ROWS);
