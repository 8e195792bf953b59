/* The mount service, which brings a request to mount a tape to the operator. */
#ifndef QX_MOUNT_H
#define QX_MOUNT_H

#include "qx/api.h"

/* A text has no terminator. The site items are numbers that are shown to the operator as given. */
enum qx_mount_code {
  QX_MOUNT_SITE_1 = 1,       /* uint32_t */
  QX_MOUNT_DEVICE = 4,       /* text */
  QX_MOUNT_FLAGS = 5,        /* uint32_t: qx_mount_flags */
  QX_MOUNT_SITE_8 = 8,       /* uint32_t */
  QX_MOUNT_VOLUME = 9,       /* text */
  QX_MOUNT_LABEL = 10,       /* text */
  QX_MOUNT_FILE = 11,        /* text */
  QX_MOUNT_DISPOSITION = 12, /* uint32_t */
  QX_MOUNT_RESIDENCE = 13,   /* uint8_t */
  QX_MOUNT_SITE_14 = 14,     /* uint16_t */
  QX_MOUNT_SITE_15 = 15,     /* uint32_t */
  QX_MOUNT_PROTECTION = 16,  /* 'Y' when the user may write on the volume, or 'N' */
  QX_MOUNT_SITE_19 = 19      /* uint8_t */
};

enum qx_mount_flags { QX_MOUNT_REQUEST = 0x0002, QX_MOUNT_SCRATCH = 0x2000 };

/* An item whose length and code are both 0 ends the list. */
typedef struct qx_mount_item {
  uint16_t length;
  uint16_t code;
  const void* buffer;
  uint32_t* return_length; /* not used here */
} qx_mount_item;

/* Writes the request to the message log and returns ZAR_SUCCESS. The list must name a device, and
 * either a volume or QX_MOUNT_SCRATCH; another text may be empty. For a list that is not valid it
 * logs the reason and returns ZAR_ERROR. */
QX_API uint32_t qxevb_mount(const qx_mount_item* items);

#endif
