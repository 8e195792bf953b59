/* The names and numbers of device classes, and of the media types within each.
 *
 * Names are upper case. The number 0 means unknown.
 */
#ifndef QX_MEDIA_H
#define QX_MEDIA_H

#include "qx/api.h"

enum { QX_TAPE_CLASS = 2 };
#define QX_TAPE_CLASS_NAME "MT"

/* The room that any name needs, with its terminator. */
enum { QX_MEDIA_NAME_SIZE = 9 };

typedef struct qx_media_class qx_media_class;

/* Stores the numbers of the names that it knows and leaves the others alone. `type_name` may be
 * empty. Returns 0 when it knows each name that was given. */
QX_API int TypeCheck(const char* class_name, const char* type_name, int16_t* class_number,
                     int16_t* type_number);

/* Stores the number of a media type and returns 0, when it knows the name. */
QX_API int NameToType(const char* type_name, int16_t* type_number);

/* Writes the terminated name of a class and returns the class; NULL, with nothing written, for a
 * number that it does not know. */
QX_API const qx_media_class* GetClassName(int class_number, char* name);

/* Writes the terminated name of a type of that class, when it knows one. */
QX_API void GetTypeName(int type_number, char* name, const qx_media_class* media_class);

#endif
