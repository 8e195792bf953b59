/* The whole interface of the tape management library. api.h gives the rules that hold for all. */
#ifndef ZAR_ZAR_H
#define ZAR_ZAR_H

#include "zar/apimsgc.h"
#include "zar/avr.h"
#include "zar/bkq.h"
#include "zar/completion.h"
#include "zar/console.h"
#include "zar/dictionaries.h"
#include "zar/feedback.h"
#include "zar/kpddat.h"
#include "zar/logical.h"
#include "zar/nodes.h"
#include "zar/qxr.h"
#include "zar/records.h"
#include "zar/tape_server.h"
#include "zar/vault.h"
#include "zar/vcd.h"
#include "zar/zardate.h"
#include "zar/zardb.h"
#include "zar/zardsn.h"
#include "zar/zargpa.h"
#include "zar/zaropts.h"
#include "zar/zarprint.h"
#include "zar/zarshow.h"
#include "zar/zarsort.h"
#include "zar/zarstoi.h"
#include "zar/zarsysi.h"
#include "zar/zarwto.h"

#endif
