/* The definitions of the main tape command. A program passes zarctape to cli_dcl_parse and reads
 * the tree; no action routine is stored, and nothing is entered for a qualifier that is not typed.
 *
 * An update verb is parsed only into VERB and REST_OF_LINE, for the update session to parse. MAINT
 * gives INTERUPD, its qualifiers, and in REST_OF_LINE any command after them. For both, "_VERB" is
 * "MAINT". The commands on vault criteria descriptors are CLI_UNKNOWN_COMMAND here.
 */
#ifndef ZAR_ZARCTAPE_H
#define ZAR_ZARCTAPE_H

#include "zar/cli.h"

ZAR_API int32_t zarctape(char** text, void* context, parse_key** tree);

/* Each stores a new descriptor for zarparse_text, which the caller releases with free(), or gives
 * CLI_NO_MEMORY. Only zarctape_maint reads `verb`: it tells MAINT from an update verb. */
ZAR_API int32_t zarctape_maint(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_client(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_dbscr(const char* verb, cld_cmd** command); /* DBSCRATCH */
ZAR_API int32_t zarctape_flmst(const char* verb, cld_cmd** command); /* FILE_REPORT */
ZAR_API int32_t zarctape_vlmst(const char* verb, cld_cmd** command); /* INV_REPORT */
ZAR_API int32_t zarctape_label(const char* verb, cld_cmd** command); /* not a verb of zarctape */
ZAR_API int32_t zarctape_mount(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_server(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_set(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_shutdown(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_taper(const char* verb, cld_cmd** command);
ZAR_API int32_t zarctape_vsmst(const char* verb, cld_cmd** command); /* VOLSET_REPORT */

#endif
