/* The database request service: the only road to the catalogue.
 *
 * zardb takes a request code and that request's items, sends one statement, and returns the
 * status that it also leaves in the feedback area. Keep the handle and each cursor in a `void*`
 * and pass that variable's address. Handles opened on one database name share a connection, and
 * so a transaction. Clause texts are sent as they stand: quote what you put into them.
 *
 * When the environment variable QX_ZARDBDSQL names a file, every call and statement is traced
 * into it.
 */
#ifndef ZAR_ZARDB_H
#define ZAR_ZARDB_H

#include "zar/feedback.h"

enum zardb_request {
  /* Database name, program name. Stores the handle even when it fails: close it all the same. */
  _ZAMDB_OPEN = 1,
  /* A zardb_transaction. Inside a transaction it joins that one. */
  _ZAMDB_BEGIN = 2,
  /* void** cursor; _ZAMDB_SELECT and its text; more clauses, each with its text; _ZAMDB_END.
   * Stores the cursor even when the database refuses the query: close it all the same. */
  _ZAMDB_OPEN_CURSOR = 3,
  /* Table; [_ZAMDB_ROWS, int*]; for each column _ZAMDB_COLUMN, its name and a value;
   * [_ZAMDB_WHERE, text]; _ZAMDB_END. Matching nothing is ZAR_WARNING, ZAR_DB_NO_ROW_TOUCHED. */
  _ZAMDB_UPDATE = 10,
  /* Table; [_ZAMDB_ROWS, int*]; _ZAMDB_WHERE, text. Matching nothing is as for an update. */
  _ZAMDB_DELETE_FROM = 13,
  /* void** cursor; for each column _ZAMDB_HOST_VAR and an address; _ZAMDB_END. The variable is
   * n characters for CHAR(n), a varchar with room for the column, a decdesc, an int16_t or an
   * int32_t, as the column's type is. The end of the rows is ZAR_ERROR, ZAR_DB_NO_ROW. */
  _ZAMDB_FETCH = 14,
  /* void** cursor, which is cleared. */
  _ZAMDB_CLOSE_CURSOR = 16,
  /* Table; [_ZAMDB_ROWS, int*]; a value for every column, in table order; _ZAMDB_END. */
  _ZAMDB_INSERT_INTO = 17,
  _ZAMDB_COMMIT = 18,
  _ZAMDB_ROLLBACK = 19,
  /* Database name. Frees the handle and its cursors. The last handle of a connection rolls back
   * what was not committed. */
  _ZAMDB_CLOSE = 25,
  /* Mode: "N" nothing, "Y" show statements, "D" show them and do not run them, "C" trace calls,
   * "B" both show and trace. Without a file to write to, the mode becomes "N", but "D" stays and
   * runs nothing. */
  _ZAMDB_DISPSQL = 100
};

enum zardb_item {
  _ZAMDB_SELECT = 4,
  _ZAMDB_FROM = 5,
  _ZAMDB_WHERE = 6,
  _ZAMDB_GROUP_BY = 7,
  _ZAMDB_HAVING = 8,
  _ZAMDB_ORDER_BY = 9,
  _ZAMDB_COLUMN = 11,
  _ZAMDB_VALUE = 12, /* the clause that a value becomes; never passed */
  _ZAMDB_HOST_VAR = 15,
  _ZAMDB_END = 20,
  _ZAMDB_ROWS = 21 /* receives the number of rows touched */
};

/* A value is one of these codes and its arguments. */
enum zardb_value {
  _ZAMDB_CHAR = 1,    /* int width, char*: the text up to its NUL or the width, quoted */
  _ZAMDB_INT = 2,     /* int32_t* */
  _ZAMDB_SHORT = 3,   /* int16_t* */
  _ZAMDB_VARCHAR = 4, /* varchar*, quoted */
  _ZAMDB_DECIMAL = 5, /* decdesc* */
  _ZAMDB_TEXT = 26    /* int length, char*: SQL, as it stands */
};

/* ZARDB_MULTI takes the write lock at once; the others take it at their first write. */
enum zardb_transaction {
  ZARDB_TRANSIENT = 1,
  ZARDB_WORK = 2,
  ZARDB_MULTI_TRANSIENT = 3,
  ZARDB_MULTI = 4
};

/* The result when `fb` is NULL. */
enum { ZARDB_NO_FEEDBACK = 99 };

typedef struct varchar {
  uint16_t len;
  char* data_p; /* not terminated */
} varchar;

/* A packed decimal: an odd number of digits, two a byte, and then the sign. */
typedef struct decdesc {
  uint8_t precision;
  uint8_t scale;
  uint8_t* data_p;
} decdesc;

ZAR_API uint32_t zardb(void** handle_pp, feedback* fb, int request, ...);

/* The process's connections; NULL while it has none. */
struct api_statics;
ZAR_API struct api_statics* api_statics_p;

#endif
