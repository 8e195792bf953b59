#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/columns.h"
#include "vault/tables.h"

namespace zar::vault {

// A vault criteria descriptor: which volume sets rotate by which schedule. Its key is FILENAME with
// CPROGRAM. The exported dictionary gives out the positions, which leave room for terminators.
struct VC_local {
  char SCHEDULE[kScheduleWidth];
  char after_schedule[2];
  char FILENAME[sizeof(FL_local::filename)];
  char after_filename;
  char CPROGRAM[sizeof(FL_local::cprogram)];
  char after_cprogram;
  char SEPDSN;  // 'Y': each file name rotates as a group of its own
  char SEPJOB;  // 'Y': each creating program does
  char ABEND;   // 'Y': only sets whose writing was aborted
  int32_t CDATE;
  int32_t CTIME;
  char CUSERID[33];
  int32_t LDATE;
  int32_t LTIME;
  char LUSERID[33];
};

static_assert(offsetof(VC_local, FILENAME) == 82 && offsetof(VC_local, CPROGRAM) == 338 &&
              offsetof(VC_local, SEPDSN) == 418 && offsetof(VC_local, CDATE) == 424 &&
              offsetof(VC_local, CUSERID) == 432 && offsetof(VC_local, LDATE) == 468 &&
              offsetof(VC_local, LUSERID) == 476);

// clang-format off
inline constexpr Column kDescriptorColumns[] = {
    ZAR_COLUMN(VC_local, SCHEDULE, kVarchar),
    ZAR_COLUMN(VC_local, FILENAME, kChar),
    ZAR_COLUMN(VC_local, CPROGRAM, kChar),
    ZAR_COLUMN(VC_local, SEPDSN, kChar),
    ZAR_COLUMN(VC_local, SEPJOB, kChar),
    ZAR_COLUMN(VC_local, ABEND, kChar),
    ZAR_COLUMN(VC_local, CDATE, kDate),
    ZAR_COLUMN(VC_local, CTIME, kTime),
    ZAR_COLUMN(VC_local, CUSERID, kChar),
    ZAR_COLUMN(VC_local, LDATE, kDate),
    ZAR_COLUMN(VC_local, LTIME, kTime),
    ZAR_COLUMN(VC_local, LUSERID, kChar),
};
// clang-format on

inline constexpr Table kDescriptorTable{"qx_zar.zar_vcd", kDescriptorColumns};
inline constexpr std::string_view kDescriptorOrder = "filename,cprogram";

constexpr const Table& table_of(const VC_local&) { return kDescriptorTable; }

// A descriptor that `user` makes now, with the default flags and as yet no key or schedule.
VC_local new_descriptor(std::string_view user);

}  // namespace zar::vault
