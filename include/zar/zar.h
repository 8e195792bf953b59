/* The whole interface of the tape management library. api.h gives the rules that hold for all. */
#ifndef ZAR_ZAR_H
#define ZAR_ZAR_H

#include "zar/apimsgc.h"
#include "zar/console.h"
#include "zar/feedback.h"
#include "zar/kpddat.h"
#include "zar/records.h"
#include "zar/zardb.h"
#include "zar/zargpa.h"

#endif
