#include "console/converters.h"
#include "console/define_dictionary.h"
#include "zar/records.h"

#define AT(field) offsetof(VL_local, field)

// LBLTYPE is the label type of the volume's set, which the selection joins in.
// clang-format off
#define ROWS(ROW) \
  ROW( 0, AUCODE,      5, decimal,    toshort,  fromdecimal, AT(aucode)) \
  ROW( 1, AUDATE,     11, dateval,    todate,   fromdate,    AT(audate)) \
  ROW( 2, AUNODE,     64, alphanum,   tochar,   fromchar,    AT(aunode)) \
  ROW( 3, AUOPSYS,     8, opsysval,   toopsys,  fromopsys,   AT(auopsys)) \
  ROW( 4, AUPGMID,     8, alphanum,   tochar,   fromchar,    AT(aupgmid)) \
  ROW( 5, AUTIME,     11, timeval,    totime,   fromtime,    AT(autime)) \
  ROW( 6, AUUSERID,   32, alphanum,   tochar,   fromchar,    AT(auuserid)) \
  ROW( 7, BLKCNT,      5, decimal,    tolong,   fromdecimal, AT(blkcnt)) \
  ROW( 8, BTHDATE,    11, dateval,    todate,   fromdate,    AT(bthdate)) \
  ROW( 9, CLNCNT,      5, decimal,    toshort,  fromdecimal, AT(clncnt)) \
  ROW(10, CLNDATE,    11, dateval,    todate,   fromdate,    AT(clndate)) \
  ROW(11, CLNUSE,      5, decimal,    toshort,  fromdecimal, AT(clnuse)) \
  ROW(12, CONTAINER,   8, alphanum,   tochar,   fromchar,    AT(container)) \
  ROW(13, DENSITY,     5, decimal,    tolong,   fromdecimal, AT(density)) \
  ROW(14, EFSTVOL,     6, alphanum,   tochar,   fromchar,    AT(efstvol)) \
  ROW(15, EVOLSEQ,     5, decimal,    toshort,  fromdecimal, AT(evolseq)) \
  ROW(16, FBADTAP,     1, yesorno,    tochar,   fromupper,   AT(fbadtap)) \
  ROW(17, FCLEAN,      1, yesorno,    tochar,   fromupper,   AT(fclean)) \
  ROW(18, FERASE,      1, yesorno,    tochar,   fromupper,   AT(ferase)) \
  ROW(19, FEZAR,       1, yesorno,    tochar,   fromupper,   AT(fezar)) \
  ROW(20, FILE17,     17, nullval,    tochar,   fromchar,    AT(file17)) \
  ROW(21, FSERVICE,    1, aori,       tochar,   fromupper,   AT(fservice)) \
  ROW(22, FSTVOL,      6, alphanum,   tochar,   fromchar,    AT(fstvol)) \
  ROW(23, LDEVTYPE,    8, devval,     todev,    fromdev,     AT(ldevtype)) \
  ROW(24, LOCATION,    8, nullval,    tochar,   fromchar,    AT(location)) \
  ROW(25, LOCDATE,    11, dateval,    todate,   fromdate,    AT(locdate)) \
  ROW(26, LOCTIME,    11, timeval,    totime,   fromtime,    AT(loctime)) \
  ROW(27, LUNIT,      15, nullval,    tochar,   fromchar,    AT(lunit)) \
  ROW(28, MEDIA,       8, mediaval,   tomedia,  frommedia,   AT(media)) \
  ROW(29, PRERRC,      5, decimal,    toshort,  fromdecimal, AT(prerrc)) \
  ROW(30, PRERRI,      5, decimal,    toshort,  fromdecimal, AT(prerri)) \
  ROW(31, PWERRC,      5, decimal,    toshort,  fromdecimal, AT(pwerrc)) \
  ROW(32, PWERRI,      5, decimal,    toshort,  fromdecimal, AT(pwerri)) \
  ROW(33, SLOT,        6, alphanum,   tochar,   fromchar,    AT(slot)) \
  ROW(34, SRVCDESC,    8, alphanum,   tochar,   fromchar,    AT(srvcdesc)) \
  ROW(35, TRERRC,      5, decimal,    toshort,  fromdecimal, AT(trerrc)) \
  ROW(36, TRERRI,      5, decimal,    toshort,  fromdecimal, AT(trerri)) \
  ROW(37, TWERRC,      5, decimal,    toshort,  fromdecimal, AT(twerrc)) \
  ROW(38, TWERRI,      5, decimal,    toshort,  fromdecimal, AT(twerri)) \
  ROW(39, USECNT,      5, decimal,    toshort,  fromdecimal, AT(usecnt)) \
  ROW(40, VENDOR,      8, nullval,    tochar,   fromchar,    AT(vendor)) \
  ROW(41, VOLSEQ,      5, decimal,    toshort,  fromdecimal, AT(volseq)) \
  ROW(42, VOLSER,      6, alphanum,   tochar,   fromupper,   AT(volser)) \
  ROW(43, CREATEDATE, 11, dateval,    todate,   fromdate,    AT(bthdate)) \
  ROW(44, UPDATEDATE, 11, dateval,    todate,   fromdate,    AT(audate)) \
  ROW(45, UPDATETIME, 11, timeval,    totime,   fromtime,    AT(autime)) \
  ROW(46, UPDATEUSER, 32, alphanum,   tochar,   fromchar,    AT(auuserid)) \
  ROW(47, CREATETIME, 11, timeval,    toblanks, fromtime,    zar::kNoField) \
  ROW(48, CREATEUSER, 32, alphanum,   toblanks, fromchar,    zar::kNoField) \
  ROW(49, LBLTYPE,     3, lblval,     tolbl,    fromlbl,     zar::kNoField)
// clang-format on

ZAR_DEFINE_DICTIONARY(VL_dat, VL_valdat, VL_cols, ROWS);
