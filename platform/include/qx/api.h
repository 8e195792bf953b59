/* What every header of the platform library shares.
 *
 * The platform library holds the outside services that libzar stands on; a site that has its own
 * replaces it. Its files lie under the installation root, the directory that the environment
 * variable QXRGLBL0000 names or, when it is unset, the one above the lib/ that the library was
 * loaded from. Call it from one thread at a time. No call throws.
 */
#ifndef QX_API_H
#define QX_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define QX_API extern "C" __attribute__((visibility("default")))
#else
#define QX_API extern
#endif

#endif
