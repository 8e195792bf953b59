/* The report writer and the report generator.
 *
 * A data file is CSV (RFC 4180) whose first record names the fields. An output handle is a stream
 * that is open for writing: a data file's, or any other, such as stdout. Texts are NUL-terminated.
 * A call that returns int returns 0 when it is done, and 1 otherwise.
 *
 * A template is a text file in tape/templates. A line that begins with '#' is a comment. The lines
 * after "[head]" are printed once, those after "[row]" for each record, and those after "[foot]"
 * at the end. In them these are replaced:
 *
 *   {FIELD}               the record's field without trailing blanks; in the head and the foot,
 *                         the first record's
 *   {@date}               the date and time at which the report is made
 *   {@count}              the number of records so far, which in the foot is their total
 *   {@count FIELD<>TEXT}  the same, of those whose FIELD is not TEXT
 *
 * Any of them may end in a width, as in {VOLSER:8}, to be filled up with blanks. Nothing is cut.
 */
#ifndef QX_REPORTS_H
#define QX_REPORTS_H

#include <stdio.h>

#include "qx/api.h"

enum { QX_PXF_MOST_FIELDS = 100 };

/* An open data file, with a buffer for each field of its next record. */
typedef struct pxf_file {
  FILE* handle;
  size_t field_size; /* of each buffer, the NUL included */
  size_t reserved;
  size_t nfields;
  char* fields[QX_PXF_MOST_FIELDS];
} pxf_file;

/* Creates or empties the data file and writes the names. NULL when it cannot. */
QX_API pxf_file* openPXF_W(const char* path, int nfields, int field_size, const char* const* names);

/* Writes one record. The stream may hold it back: whoever flushes or closes it learns the rest. */
QX_API int putPXFdata(FILE* handle, const char* const* fields, int nfields);

/* Closes and frees `file`, whatever the result. Fails when any of its records was lost. */
QX_API int closePXF(pxf_file* file);

/* Lays out a closed data file by the template of this name. The report of NAME.pxf is NAME.txt
 * beside it; an earlier report is never replaced, so later ones are NAME.2.txt, NAME.3.txt and so
 * on. A failure leaves no report. */
QX_API int exgenrs(const char* data_path, const char* template_name);

/* The same. `options` is "n"; this generator has none to choose from. */
QX_API int exgenrs2(const char* data_path, const char* template_name, const char* options);

#endif
