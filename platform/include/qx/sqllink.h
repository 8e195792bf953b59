/* The database client. It takes the library's SQL as text and answers through a return code, a
 * communication area and, for a query, a descriptor area. Both areas are the client's own.
 *
 * Trailing blanks never count in a text. A cursor shows the rows as they were when it was opened
 * and outlives COMMIT and ROLLBACK.
 */
#ifndef QX_SQLLINK_H
#define QX_SQLLINK_H

#include "qx/api.h"

enum sql_function {
  SQL_CONNECT = 0,      /* `text_p` is the database's terminated name; sets *sqlca_pp */
  SQL_DISCONNECT = 4,   /* `text_p` is "ABRT": an open transaction is rolled back */
  SQL_EXECUTE = 8,      /* `text_p` is a statement buffer; a query sets *sqlda_pp and stays open */
  SQL_FETCH = 16,       /* the cursor's descriptor area then shows the next row */
  SQL_FREE_CURSOR = 24, /* succeeds also for a cursor that is not open */
  SQL_CURSOR_COUNT = 28 /* returns how many cursors the connection allows, not a result */
};

/* Other negative results are failures of the client itself. */
enum sql_result { SQL_DONE = 0, SQL_WARNING = 1, SQL_REFUSED = -2 };

/* With SQL_REFUSED, this `sqlcode` says that a fetch, UPDATE or DELETE found no row. */
enum { SQL_NO_ROW = 100 };

/* The places in `sqlerrd`. */
enum { SQL_ERROR_NUMBER = 0, SQL_ROWS_TOUCHED = 2 };

/* Error numbers. With the second, `sqlerrmc` says what went wrong in the database's own words. */
enum { SQL_DUPLICATE_KEY = -400027, SQL_FAILED_WITH_TEXT = -400096 };

/* The communication area of one connection; it tells of the last call. After a refused connect it
 * is good until the next connect. */
typedef struct sqlca {
  int32_t sqlcode;
  int16_t sqlerrml;
  char sqlerrmc[70];
  int32_t sqlerrd[6];
} sqlca;

enum sql_type {
  SQL_TYPE_TEXT = 1,
  SQL_TYPE_VARCHAR = 448, /* a uint16_t length, then that many characters */
  SQL_TYPE_CHAR = 452,    /* `sqllen` characters, padded */
  SQL_TYPE_LONG_VARCHAR = 456,
  SQL_TYPE_FLOAT = 480,
  SQL_TYPE_DECIMAL = 484, /* packed; the two bytes of `sqllen` are precision, then scale */
  SQL_TYPE_INTEGER = 496,
  SQL_TYPE_NULLABLE_INTEGER = 497,
  SQL_TYPE_SMALLINT = 500
};

/* One column of a query. */
typedef struct sqlvar {
  int16_t sqltype;
  int16_t sqllen;      /* the declared width in bytes */
  const char* sqldata; /* the value in the row last fetched; not aligned */
  int16_t sqlnamel;
  char sqlname[30];
} sqlvar;

/* The descriptor area of one open cursor. */
typedef struct sqlda {
  int16_t sqld; /* the number of columns */
  const sqlvar* sqlvarn;
} sqlda;

/* A statement buffer is a uint16_t length in this machine's byte order, the text and a NUL. */
typedef struct sqlreq {
  const void* text_p;
  uintptr_t reserved;
  sqlca** sqlca_pp; /* *sqlca_pp identifies the connection */
  sqlda** sqlda_pp;
  int32_t* cursor_p; /* the cursor's number, from 1; a statement under that number replaces it */
} sqlreq;

QX_API int sqllink(int function, sqlreq request);

#endif
