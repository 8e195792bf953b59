/* The security facility. Its rules are the lines of tape/data/access.rules:
 *
 *     permit USER CLASS ENTITY
 *
 * Each of the three is an fnmatch pattern; blank lines and lines that begin with # say nothing.
 * Without the file there is no checking. With it, what no line permits is refused. A file that
 * cannot be read, or has any other line, is a failure, whose reason goes to the message log; so is
 * the want of an installation root, since then there is no telling whether the site keeps rules.
 */
#ifndef QX_SECURITY_H
#define QX_SECURITY_H

#include <assert.h>

#include "qx/api.h"

enum gkp_result { GKP_ALLOWED = 0, GKP_REFUSED = 4, GKP_UNANSWERED = 12 };

typedef struct gkp_status {
  uint32_t result; /* the caller sets GKP_UNANSWERED; only GKP_ALLOWED allows */
  char reserved_1[37];
  char message[257]; /* terminated; may be empty */
  char reserved_2[2];
} gkp_status;

/* Texts are terminated, an access flag is 1 when it is asked for, and all else is zero. */
typedef struct gkp_request {
  char reserved_1[8];
  gkp_status* status;
  char reserved_2[8];
  char user[33];
  char resource_class[257];
  char entity[257];
  uint8_t read_access;
  char reserved_3[2];
  uint8_t update_access;
  uint8_t create_access;
  uint8_t delete_access;
  uint8_t control_access;
  char reserved_4[1366];
} gkp_request;

static_assert(sizeof(gkp_status) == 300 && offsetof(gkp_status, message) == 41, "gkp_status moved");
static_assert(sizeof(gkp_request) == 1944 && offsetof(gkp_request, status) == 8 &&
                  offsetof(gkp_request, user) == 24 &&
                  offsetof(gkp_request, resource_class) == 57 &&
                  offsetof(gkp_request, entity) == 314 &&
                  offsetof(gkp_request, read_access) == 571 &&
                  offsetof(gkp_request, update_access) == 574 &&
                  offsetof(gkp_request, control_access) == 577,
              "gkp_request moved");

enum gkp_state { GKP_INACTIVE = 0, GKP_ACTIVE = 8, GKP_FAILED = 16 };

/* Whether checking is in force. A caller takes any result but the first two for a failure. */
QX_API int GKP_Status(gkp_status* status);

enum { GKP_CHECK_RESOURCE = 1 };

/* Answers in the request's status block. `function` is GKP_CHECK_RESOURCE. */
QX_API void Ent_Qxrrck(int function, const gkp_request* request);

#endif
