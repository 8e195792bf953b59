/* The update session: catalogue maintenance by command.
 *
 * Open a session, run commands in it, and close it. Keep the handle in a `void*` and pass that
 * variable's address. A process has one session at a time, and a run replaces the parse tree.
 *
 * Each volume, volume set or file is changed in a transaction of its own, and none is open while
 * a prompt waits. Confirmation prompts, log lines and messages go to standard error, the command
 * prompt and the SHOW screens to standard output, and answers are read from standard input. While
 * the environment variable MERIDIAN_DESK is set, no confirmation is asked.
 */
#ifndef ZAR_ZARUPDTE_H
#define ZAR_ZARUPDTE_H

#include "zar/feedback.h"

/* Each takes the further arguments of the call below that bears its name, numbers as int. */
enum zarupdte_function { ZARUPDTE_OPEN = 0, ZARUPDTE_CLOSE = 1, ZARUPDTE_PROCESS = 2 };

/* The objects that get a log line. */
enum zarupdte_log {
  ZARUPDTE_LOG_ALL = 'A',
  ZARUPDTE_LOG_FAILED = 'F',
  ZARUPDTE_LOG_SELECTED = 'S', /* those that were changed */
  ZARUPDTE_LOG_NONE = 'N'
};

/* The result of a given command that does not parse. It is not a condition value. */
enum { ZARUPDTE_NO_COMMAND = 11 };

/* ZARUPDTE_PROCESS first makes SIGINT set the interrupt flag, and leaves that handler in place. */
ZAR_API uint32_t zarupdte(void** handle_pp, feedback* fb, int function, ...);

/* Stores a new session, or NULL when it fails. With `test_mode` not 0 the commands prompt, log and
 * count, and change nothing. `confirm` and `log`, a zarupdte_log, hold for a command that gives no
 * CONFIRM or LOG value. Rights are those of `user`, who is taken on trust. `date_format` and
 * `trace_mode` (see _ZAMDB_DISPSQL) may be NULL or empty. The texts are copied. */
ZAR_API uint32_t updte_open(void** handle_pp, feedback* fb, int test_mode, int confirm, int log,
                            const char* user, const char* date_format, const char* trace_mode);

/* Frees the session, if there is one, and clears the pointer. Always ZAR_SUCCESS. */
ZAR_API uint32_t updte_close(void** handle_pp, feedback* fb);

/* Runs one command of at most 1023 characters, its keywords in upper case. With NULL or an empty
 * text it reads commands until EXIT, the end of the input, or a fatal or severe status.
 *
 * Returns the last command's status, and the feedback area holds the same status with the message
 * that ended the command: its counts, or why it was refused. A command that was not understood
 * returns ZARUPDTE_NO_COMMAND, with ZAR_UPD_COMMAND_NOT_PARSED in the area. A single object that is
 * declined or fails VERIFY gives ZAR_INFO, and one that is missing ZAR_WARNING. A command on ranges
 * gives ZAR_FATAL when it rejected any serial, though it has changed the others. */
ZAR_API uint32_t updte_process(void** handle_pp, feedback* fb, const char* command);

/* The interrupt flag, 0 or 1. Once set, it rolls back the object at hand and ends the running
 * command; it is cleared when the next one has been read. Both are safe in a signal handler. */
ZAR_API int32_t updte_get_ctrlc_state(void);
ZAR_API void updte_set_ctrlc_state(void);

#endif
