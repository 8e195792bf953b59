/* Requests of the programs that drive tape devices: volume recognition and mount.
 *
 * A volume serial or a label counts as given unless it is NULL, empty or begins with a blank.
 */
#ifndef ZAR_AVR_H
#define ZAR_AVR_H

#include "zar/feedback.h"

/* In `rc`: the communications interface failed; `fdbk` and `msg` say how. */
#define ZAR_AVR_LINK_FAILED UINT32_MAX

/* Asks this node's tape client to recognise a volume, and waits for its answer. Until then SIGHUP,
 * SIGINT and SIGTERM are the call's own, and end it with ZAR_AVR_INTERRUPTED.
 *
 * `device_type` and `media` are upper-cased in place; a `media` of "." leaves the medium open.
 * `text` is sent only with a volume. The client is told whether `letter_flag` is 'N', whether the
 * low 16 bits of `number_flag` are 1, and whether `last_flag` is other than 0.
 *
 * Returns the 1632 bytes of the client's result, which are the library's and good until the next
 * call, or NULL. Once the client has answered, `fdbk` and the terminated `msg` are its own. */
ZAR_API void* zar_avr(const char* volume, const char* text, char* device_type, char* media,
                      char letter_flag, int32_t number_flag, feedback* fb, int32_t last_flag);

/* Asks the mount service to mount a volume, or without one a scratch tape, and tells it whether
 * the user holds the right ALTER VOLUME. At most 79 characters of `device` and `file` are used.
 * The site values are the items of qx/mount.h, left out when 0. With `debug` other than 0 the
 * request is shown on standard output. Returns the service's status. */
ZAR_API uint32_t zar_avr_mount(const char* device, const char* volume, const char* file,
                               const char* label, uint32_t site_1, uint32_t site_8,
                               uint32_t site_14, uint32_t disposition, uint32_t site_19,
                               uint32_t residence, uint32_t site_15, int32_t debug, feedback* fb);

#endif
