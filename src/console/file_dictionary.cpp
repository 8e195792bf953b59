#include "console/converters.h"
#include "console/define_dictionary.h"
#include "zar/records.h"

#define AT(field) offsetof(FL_local, field)

// clang-format off
#define ROWS(ROW) \
  ROW( 0, ACCT,       50, nullval,    tochar,   fromchar,    AT(acct)) \
  ROW( 1, AUCODE,      5, decimal,    toshort,  fromdecimal, AT(aucode)) \
  ROW( 2, AUDATE,     11, dateval,    todate,   fromdate,    AT(audate)) \
  ROW( 3, AUNODE,     64, alphanum,   tochar,   fromchar,    AT(aunode)) \
  ROW( 4, AUOPSYS,     8, opsysval,   toopsys,  fromopsys,   AT(auopsys)) \
  ROW( 5, AUPGMID,     8, alphanum,   tochar,   fromchar,    AT(aupgmid)) \
  ROW( 6, AUTIME,     11, timeval,    totime,   fromtime,    AT(autime)) \
  ROW( 7, AUUSERID,   32, alphanum,   tochar,   fromchar,    AT(auuserid)) \
  ROW( 8, BLKCNT,      5, decimal,    tolong,   fromdecimal, AT(blkcnt)) \
  ROW( 9, BLKSIZE,     6, decimal,    tolong,   fromdecimal, AT(blksize)) \
  ROW(10, CDATE,      11, dateval,    todate,   fromdate,    AT(cdate)) \
  ROW(11, CDEVTYPE,    8, devval,     todev,    fromdev,     AT(cdevtype)) \
  ROW(12, CGROUP,      3, decimal,    toshort,  fromdecimal, AT(cgroup)) \
  ROW(13, CJOB,       40, nullval,    tochar,   fromchar,    AT(cjob)) \
  ROW(14, CNODE,      64, alphanum,   tochar,   fromchar,    AT(cnode)) \
  ROW(15, COPSYS,      8, opsysval,   toopsys,  fromopsys,   AT(copsys)) \
  ROW(16, CPROGRAM,   79, nullval,    tochar,   fromchar,    AT(cprogram)) \
  ROW(17, CSTEP,       8, nullval,    tochar,   fromchar,    AT(cstep)) \
  ROW(18, CTIME,      11, timeval,    totime,   fromtime,    AT(ctime)) \
  ROW(19, CUIC,        3, decimal,    touic,    fromdecimal, AT(cuic)) \
  ROW(20, CUNIT,      15, nullval,    tochar,   fromchar,    AT(cunit)) \
  ROW(21, CUSERID,    32, alphanum,   tochar,   fromchar,    AT(cuserid)) \
  ROW(22, EXPDT,      11, dateval,    todate,   fromdate,    AT(expdt)) \
  ROW(23, EXPDTORG,    8, nullval,    tochar,   fromchar,    AT(expdtorg)) \
  ROW(24, FACCESS,     1, accval,     tochar,   fromchar,    AT(faccess)) \
  ROW(25, FCATLG,      1, yesorno,    tochar,   fromupper,   AT(fcatlg)) \
  ROW(26, FILENAME,   79, nullval,    tochar,   fromchar,    AT(filename)) \
  ROW(27, FILSEQ,      5, decimal,    toshort,  fromdecimal, AT(filseq)) \
  ROW(28, FOPEN,       1, yesorno,    tochar,   fromupper,   AT(fopen)) \
  ROW(29, FSTVOL,      6, alphanum,   tochar,   fromchar,    AT(fstvol)) \
  ROW(30, LDATE,      11, dateval,    todate,   fromdate,    AT(ldate)) \
  ROW(31, LDEVTYPE,    8, devval,     todev,    fromdev,     AT(ldevtype)) \
  ROW(32, LJOB,       40, nullval,    tochar,   fromchar,    AT(ljob)) \
  ROW(33, LNODE,      64, alphanum,   tochar,   fromchar,    AT(lnode)) \
  ROW(34, LOPSYS,      8, opsysval,   toopsys,  fromopsys,   AT(lopsys)) \
  ROW(35, LRECL,       6, decimal,    tolong,   fromdecimal, AT(lrecl)) \
  ROW(36, LTIME,      11, timeval,    totime,   fromtime,    AT(ltime)) \
  ROW(37, LUNIT,      15, nullval,    tochar,   fromchar,    AT(lunit)) \
  ROW(38, LUSERID,    32, alphanum,   tochar,   fromchar,    AT(luserid)) \
  ROW(39, RECFM,       3, recfmval,   torecfm,  fromrecfm,   AT(recfm)) \
  ROW(40, VOLCNT,      5, decimal,    toshort,  fromdecimal, AT(volcnt)) \
  ROW(41, VOLSER,      6, alphanum,   tochar,   fromchar,    AT(volser)) \
  ROW(42, CREATEDATE, 11, dateval,    todate,   fromdate,    AT(cdate)) \
  ROW(43, CREATETIME, 11, timeval,    totime,   fromtime,    AT(ctime)) \
  ROW(44, CREATEUSER, 32, alphanum,   tochar,   fromchar,    AT(cuserid)) \
  ROW(45, UPDATEDATE, 11, dateval,    todate,   fromdate,    AT(ldate)) \
  ROW(46, UPDATETIME, 11, timeval,    totime,   fromtime,    AT(ltime)) \
  ROW(47, UPDATEUSER, 32, alphanum,   tochar,   fromchar,    AT(luserid))
// clang-format on

ZAR_DEFINE_DICTIONARY(FL_dat, FL_valdat, FL_cols, ROWS);
