/* The catalogue as the management console sees it: tables of named columns.
 *
 * A call that returns int returns 0 for done or allowed and 1 for failed or refused, and tells of a
 * failure on standard error. All of them share one database connection with the vault calls. The
 * first that needs it opens it, and a failure to connect goes to the message log.
 */
#ifndef ZAR_CONSOLE_H
#define ZAR_CONSOLE_H

#include "zar/kpddat.h"

/* Stores the shared connection's zardb handle, which is good until CloseZardb, connecting first if
 * need be. Returns the library status; a failure leaves `*handle_pp` alone. */
ZAR_API uint32_t OpenZardb(void** handle_pp);

/* Closes the shared connection if it is open. Returns the library status. */
ZAR_API uint32_t CloseZardb(void);

#endif
