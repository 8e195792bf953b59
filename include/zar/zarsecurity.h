/* Access rights. The security facility decides, and whatever it cannot decide is refused: also a
 * user id of more than 32 characters, and a class or entity of more than 256.
 */
#ifndef ZAR_ZARSECURITY_H
#define ZAR_ZARSECURITY_H

#include "zar/feedback.h"

enum zarsecurity_function {
  ZARSECURITY_OPEN = 0,  /* the argument is the user id; replaces a profile that is open */
  ZARSECURITY_CHECK = 1, /* the argument is "VERB OBJECT" or "VERB OBJECT.FIELD" */
  ZARSECURITY_CLOSE = 2
};

enum zarsecurity_answer { ZARSECURITY_GRANTED = 1, ZARSECURITY_REFUSED = 2 };

/* `*profile` is NULL before the first open. A check that returns ZAR_SUCCESS has its answer in
 * `fdbk`, and has shown any message of the facility on standard error.
 *
 * The class asked for is "QX-TAPE-" and the object. The entity is the verb, with UPDATE as ALTER,
 * SHOW as LIST and ADD as DEFINE; or the field, when the environment has QX_ZAR_SECCOL. */
ZAR_API uint32_t zarsecurity(void** profile, feedback* fb, int32_t function, const char* argument);

enum hdr1_access { HDR1_READ = 1, HDR1_CREATE = 2, HDR1_WRITE = 3, HDR1_REWRITE = 4 };

/* Whether the user may use the tape file: 0 allowed, 1 denied. The class is "QX-TAPE-FILE" and the
 * entity the file's name. The facility's message about a denial goes to standard error. */
ZAR_API int32_t hdr1_sec(const char* file_name, const char* user, uint32_t access);

#endif
