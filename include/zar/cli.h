/* The command language: reading a command, parsing it, and asking what it held.
 *
 * These calls return a cli_status, which is not a condition value. The process has one parse tree:
 * the entries of the last command, each with a name, an owner and values. "_LINE" holds the line
 * and "_VERB" the verb. A parameter owns the keywords after it, and a keyword those in its value.
 *
 * A parse that fails has error data, the word or text at fault, which replaces the caller's
 * command. So the command's buffer must be writable, and have CLI_ERROR_ROOM bytes beyond its text.
 */
#ifndef ZAR_CLI_H
#define ZAR_CLI_H

#include "zar/cld.h"
#include "zar/logical.h"

enum { CLI_ERROR_ROOM = 256 };

enum cli_status
#ifdef __cplusplus
    : int32_t
#endif
{
  CLI_OK = 0,
  CLI_ABSENT = 1,
  CLI_COMMA = 2,  /* more values follow, in a list with commas */
  CLI_CONCAT = 3, /* more values follow otherwise */
  CLI_DEFAULTED = 4,
  CLI_NEGATED = 5,
  CLI_NO_COMMAND = 6,
  CLI_PRESENT = 7,
  CLI_NO_ACTION = 8,
  CLI_NO_VALUE_ALLOWED = 13,
  CLI_NOT_NEGATABLE = 14, /* for definition routines; the parser does not give it */
  CLI_TOO_LONG = 16,
  CLI_INVALID_KEYWORD = 17,
  CLI_MISSING_PAREN = 18,
  CLI_UNKNOWN_PARAMETER = 19,
  CLI_UNKNOWN_KEYWORD = 20, /* likewise */
  CLI_NO_MEMORY = 23,
  CLI_UNKNOWN_COMMAND = 26,
  CLI_MISSING_QUOTE = 27,
  CLI_NO_LIST_ALLOWED = 28,
  CLI_NOT_NUMERIC = 29,
  CLI_NO_PROMPT = 30,
  CLI_DISALLOWED = 31,
  CLI_VALUE_REQUIRED = 32,
  CLI_READ_ERROR = 101,
  CLI_END_OF_INPUT = 0x0001827A
};

typedef struct parse_key parse_key;

/* What cli_dispatch calls. One that takes a uintptr_t is stored under this type too. */
typedef int32_t (*cli_action)(void);

/* A command definition routine finds the verb at `*text` and hands its rows, `text` and `tree` to
 * zarparse_text. From cli_dcl_parse, `context` is a cli_action* through which it may store one. */
typedef int32_t (*cli_definition)(char** text, void* context, parse_key** tree);

/* A routine that behaves as zarget. */
typedef int32_t (*cli_reader)(const str_dsc* input, const str_dsc* prompt, uint16_t* length);

/* Shows the prompt, if any, and reads a line of standard input into `input`: terminated, without
 * the blanks around it, and in upper case but for a path after "=". An empty line gives
 * CLI_END_OF_INPUT as well. Of a line that is CLI_TOO_LONG it stores what fits, as typed.
 * CLI_MISSING_QUOTE leaves `length` alone. A line with a NUL in it is a CLI_READ_ERROR. */
ZAR_API int32_t zarget(const str_dsc* input, const str_dsc* prompt, uint16_t* length);
ZAR_API int32_t lib_get_input(const str_dsc* input, const str_dsc* prompt, uint16_t* length);

/* Parses the terminated text of `command`. Without one it reads a line of at most 255 characters,
 * with the first there is of `parameter_routine`, `prompt_routine` and zarget, and also shows on
 * standard error why it failed. A missing parameter is always asked for on the terminal.
 *
 * A final "-" continues the command on a line read with `prompt_routine` or zarget, which needs a
 * `prompt`. The "-" stands for one blank, or for nothing next to the punctuation of a list. Nothing
 * is parsed before the last line; an empty one abandons the command with CLI_END_OF_INPUT. */
ZAR_API int32_t cli_dcl_parse(const str_dsc* command, cli_definition definition,
                              cli_reader parameter_routine, cli_reader prompt_routine,
                              const str_dsc* prompt);

/* CLI_PRESENT, CLI_DEFAULTED, CLI_NEGATED or CLI_ABSENT. `name` is terminated. A plain name finds
 * the entry without an owner, or else the first under any owner; "VERIFY.VOLSER" names the owner
 * too, in up to eight parts. */
ZAR_API int32_t cli_present(const str_dsc* name);

/* Hands out the entry's values, one a call, terminated: CLI_COMMA or CLI_CONCAT while more follow,
 * CLI_OK with the last, and then CLI_ABSENT. After that, or a call with another name, it starts
 * again. A value that is CLI_TOO_LONG for the buffer is passed over, and only `length` is set. */
ZAR_API int32_t cli_get_value(const str_dsc* name, const str_dsc* value, uint16_t* length);

/* Calls the action routine last stored, with `argument` unless that is 0, and returns its result.
 * CLI_NO_ACTION when none was ever stored. */
ZAR_API int32_t cli_dispatch(uintptr_t argument);

/* Shows the text of a status on standard error. */
ZAR_API void zarclint_prterr(int32_t status, const char* error_data);

/* Stores the code of the first row whose name the first word of `text` begins with. `nfirst` is 0
 * for a table without an index. A word of more than 14 characters is CLI_TOO_LONG, and `text` is
 * then cut after it. */
ZAR_API int32_t zarfcmd(int32_t nfirst, const cld_fchar* first, int32_t nrows, const fcmd_row* rows,
                        char* text, int32_t* code);

/* Deletes the tree, trims the line, replaces a verb by its synonym and calls `definition`. A final
 * "-" is parsed as a blank and stored in `continuation`, which otherwise receives a blank. */
ZAR_API int32_t zarparse(char** line, cli_definition definition, void* context, char* continuation,
                         parse_key** tree);

/* Adds what `*text` holds to the tree. On failure `*text` points at the error data, which is good
 * until the next call, and the tree is deleted unless `tree` is NULL. `keyword_index`, unless NULL,
 * receives the `idx` of the value of a CLD_KEYWORD parameter. */
ZAR_API int32_t zarparse_text(const cld_cmd* command, char** text, parse_key** tree,
                              int32_t* keyword_index);

/* Deletes the tree and clears `*tree`. */
ZAR_API void zarparse_delete_tree(parse_key** tree);

#endif
