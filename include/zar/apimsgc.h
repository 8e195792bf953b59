/* Condition values: the library statuses and every message code, named by messages.def.
 *
 * A condition value has its facility in bits 16-27, bit 15 set, the message number in bits 3-14
 * and the severity in bits 0-2.
 */
#ifndef ZAR_APIMSGC_H
#define ZAR_APIMSGC_H

#include <stdint.h>

enum zar_condition
#ifdef __cplusplus
    : uint32_t
#endif
{
#define ZAR_MESSAGE(name, code, text) name = (code),
#include "zar/messages.def"
#undef ZAR_MESSAGE
};

/* Severities above ZAR_SEVERITY_FATAL count as fatal. */
enum zar_severity {
  ZAR_SEVERITY_WARNING = 0,
  ZAR_SEVERITY_SUCCESS = 1,
  ZAR_SEVERITY_ERROR = 2,
  ZAR_SEVERITY_INFO = 3,
  ZAR_SEVERITY_FATAL = 4
};

#define ZAR_SEVERITY(condition) ((condition)&7u)

#endif
