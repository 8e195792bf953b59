#include "console/converters.h"
#include "console/define_dictionary.h"
#include "zar/records.h"

#define AT(field) offsetof(VS_local, field)

// clang-format off
#define ROWS(ROW) \
  ROW( 0, AUCODE,      5, decimal,    toshort,  fromdecimal, AT(aucode)) \
  ROW( 1, AUDATE,     11, dateval,    todate,   fromdate,    AT(audate)) \
  ROW( 2, AUNODE,     64, alphanum,   tochar,   fromchar,    AT(aunode)) \
  ROW( 3, AUOPSYS,     8, opsysval,   toopsys,  fromopsys,   AT(auopsys)) \
  ROW( 4, AUPGMID,     8, alphanum,   tochar,   fromchar,    AT(aupgmid)) \
  ROW( 5, AUTIME,     11, timeval,    totime,   fromtime,    AT(autime)) \
  ROW( 6, AUUSERID,   32, alphanum,   tochar,   fromchar,    AT(auuserid)) \
  ROW( 7, CDATE,      11, dateval,    todate,   fromdate,    AT(cdate)) \
  ROW( 8, CTIME,      11, timeval,    totime,   fromtime,    AT(ctime)) \
  ROW( 9, EDMID,       8, nullval,    tochar,   fromchar,    AT(edmid)) \
  ROW(10, EEXPDT,     11, dateval,    todate,   fromdate,    AT(eexpdt)) \
  ROW(11, EXPDT,      11, dateval,    todate,   fromdate,    AT(expdt)) \
  ROW(12, FABORT,      1, yesorno,    tochar,   fromupper,   AT(fabort)) \
  ROW(13, FILECNT,     5, decimal,    toshort,  fromdecimal, AT(filecnt)) \
  ROW(14, FMOUNT,      1, yesorno,    tochar,   fromupper,   AT(fmount)) \
  ROW(15, FOPEN,       1, yesorno,    tochar,   fromupper,   AT(fopen)) \
  ROW(16, FSCRATCH,    1, yesorno,    tochar,   fromupper,   AT(fscratch)) \
  ROW(17, FSTVOL,      6, alphanum,   tochar,   fromchar,    AT(fstvol)) \
  ROW(18, FTEMP,       1, yesorno,    tochar,   fromupper,   AT(ftemp)) \
  ROW(19, LBLTYPE,     3, lblval,     tolbl,    fromlbl,     AT(lbltype)) \
  ROW(20, LDATE,      11, dateval,    todate,   fromdate,    AT(ldate)) \
  ROW(21, LUSERID,    32, alphanum,   tochar,   fromchar,    AT(luserid)) \
  ROW(22, VOLCNT,      6, decimal,    toshort,  fromdecimal, AT(volcnt)) \
  ROW(23, CREATEDATE, 11, dateval,    todate,   fromdate,    AT(cdate)) \
  ROW(24, CREATETIME, 11, timeval,    totime,   fromtime,    AT(ctime)) \
  ROW(25, UPDATEDATE, 11, dateval,    todate,   fromdate,    AT(ldate)) \
  ROW(26, UPDATETIME, 11, timeval,    totime,   fromtime,    AT(autime)) \
  ROW(27, UPDATEUSER, 32, alphanum,   tochar,   fromchar,    AT(luserid)) \
  ROW(28, CREATEUSER, 32, alphanum,   toblanks, fromchar,    zar::kNoField)
// clang-format on

ZAR_DEFINE_DICTIONARY(VS_dat, VS_valdat, VS_cols, ROWS);
