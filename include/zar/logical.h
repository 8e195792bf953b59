/* Logical names: the site's settings, kept in text files.
 *
 * A table is the file of that name in the directory QX_ZAR_ROOT, or in the current directory when
 * that variable is not set. A line holds a name and a value, which is between double quotes when
 * it has blanks; the first line of a name counts. A change replaces the file in one step, under a
 * lock, so it needs the right to write both the file and its directory.
 *
 * These calls return ZAR_SYS_DONE or ZAR_SYS_NOT_DONE, which are not condition values. They show
 * nothing and ignore `access_mode`.
 */
#ifndef ZAR_LOGICAL_H
#define ZAR_LOGICAL_H

#include "zar/api.h"

enum zar_sys_result { ZAR_SYS_DONE = 2000, ZAR_SYS_NOT_DONE = 2004 };

/* With any of these bits in the attribute word, translation ignores the case of the name. */
enum { ZAR_LNM_CASE_BLIND = 4001 };

enum zar_item_code { ZAR_ITEM_PID = 0, ZAR_ITEM_VALUE = 4002 };

/* A counted text. A table's name must also be terminated. */
typedef struct str_dsc {
  uint16_t length;
  uint8_t type;      /* 1 */
  uint8_t dsc_class; /* 1 */
  const char* pointer;
} str_dsc;

/* One entry of a list that ends with an entry of zeros. */
typedef struct item_list {
  uint16_t buffer_length; /* at most 32767 for a translation */
  uint16_t item_code;
  void* buffer;
  uint32_t* return_length; /* may be NULL */
} item_list;

/* Stores as much of the value as fits, without a terminator, in the first item's buffer. A name
 * that stands alone on its line has an empty value. */
ZAR_API int32_t sys_trnlnm(const uint32_t* attributes, const str_dsc* table, const str_dsc* name,
                           int32_t access_mode, const item_list* items);

/* Defines the name, at the end of the table, with the value of the first ZAR_ITEM_VALUE item, and
 * removes the lines that spell it the same. If it had a translation, the first item then receives
 * the old value, so its buffer must be writable. Changes nothing when the line would be longer
 * than 255 characters or would not read back as given. */
ZAR_API int32_t sys_crelnm(const uint32_t* attributes, const str_dsc* table, const str_dsc* name,
                           int32_t access_mode, const item_list* items);

/* Removes the first line that has exactly this name. Uses only `table` and `name`. */
ZAR_API int32_t sys_dellnm(const uint32_t* attributes, const str_dsc* table, const str_dsc* name,
                           int32_t access_mode, const item_list* items);

/* Stores the process id, 32 bits, for a first item of ZAR_ITEM_PID. Uses only `items`. */
ZAR_API int32_t sys_getjpiw(uintptr_t, const void*, const void*, const item_list* items,
                            const void*, const void*);

#endif
