/* The catalogue as the management console sees it: tables of named columns.
 *
 * A call that returns int returns 0 for done or allowed and 1 for failed or refused, and tells of a
 * failure on standard error. All of them share one database connection with the vault calls. The
 * first that needs it opens it, and a failure to connect goes to the message log.
 */
#ifndef ZAR_CONSOLE_H
#define ZAR_CONSOLE_H

#include "zar/dictionaries.h"
#include "zar/kpddat.h"

/* Stores the shared connection's zardb handle, which is good until CloseZardb, connecting first if
 * need be. Returns the library status; a failure leaves `*handle_pp` alone. */
ZAR_API uint32_t OpenZardb(void** handle_pp);

/* Closes the shared connection if it is open. Returns the library status. */
ZAR_API uint32_t CloseZardb(void);

/* Whether the request's user may connect: a member of the database group QX_ZAR, or a DBA. */
ZAR_API int CONNECT_Auth(const KPDDAT* request);

/* Whether the security facility lets the request's user apply its verb to its object. A user name
 * of more than 32 characters is refused. */
ZAR_API int TAPE_ValidateSecurity(const KPDDAT* request);

/* Answers the site options into the request's columns. */
ZAR_API int OPTION_Select(KPDDAT* request);

/* Select the rows that meet all of the request's columns; without columns, every row. Under the
 * verb SELECT a text that holds *, ?, % or _ is a pattern. A name that is not in the table's
 * dictionary or is always blank there, an unknown operator and a wildcard in anything but a text
 * are refused.
 *
 * With an `outhandle`, the column names and then each row are written to it as report records
 * (qx/reports.h), it is flushed, and `nrows` tells how many rows there were. Without one, the first
 * row replaces the request's columns, and finding none is a failure. Only that form gives, or can
 * ask for, a volume's LBLTYPE: it is the volume set's, and the volume must belong to one. */
ZAR_API int FILE_Select(KPDDAT* request);
ZAR_API int VOLUME_Select(KPDDAT* request);
ZAR_API int VOLSET_Select(KPDDAT* request);

enum { KPD_LINE_SIZE = 28256 }; /* room for the command line of any request */

/* Writes the command that carries out the request: one for zarupdte, or "QXTAPE SET" to change the
 * options. ALTER takes its first column, or for a file its first two, as the key. The other values
 * lose their trailing blanks and are upper-cased, in the request too, unless they hold a single
 * quote or begin with '/'; a blank number becomes 0.
 *
 * No value can add a field or a qualifier. A request that the language cannot express is refused,
 * with an empty line: a double quote or a control character in a value, a verb, object or name that
 * is not one plain word, a column named VERIFY or REPLACE, an ALTER with nothing to replace. */
ZAR_API int Convert_KPDDATtoCommandLine(KPDDAT* request, char* line);

#endif
