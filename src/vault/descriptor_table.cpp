#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/answers.h"
#include "console/connection.h"
#include "console/converters.h"
#include "console/request.h"
#include "console/selection.h"
#include "runtime/date/time_of_day.h"
#include "vault/descriptor.h"
#include "zar/vcd.h"

#define ZAR_VCD_ROW(name, dsplen, validate, toconv, fromconv) \
  { #name, dsplen, zar::validate, offsetof(zar::vault::VC_local, name), zar::toconv, zar::fromconv }

// clang-format off
constinit coldef VCD_val[] = {
    ZAR_VCD_ROW(SCHEDULE, 80, nullval,  tochar, fromchar),
    ZAR_VCD_ROW(FILENAME, 79, nullval,  tochar, fromchar),
    ZAR_VCD_ROW(CPROGRAM, 79, nullval,  tochar, fromchar),
    ZAR_VCD_ROW(SEPDSN,    1, yesorno,  tochar, fromupper),
    ZAR_VCD_ROW(SEPJOB,    1, yesorno,  tochar, fromupper),
    ZAR_VCD_ROW(ABEND,     1, yesorno,  tochar, fromupper),
    ZAR_VCD_ROW(CDATE,    11, dateval,  todate, fromdate),
    ZAR_VCD_ROW(CTIME,    11, timeval,  totime, fromtime),
    ZAR_VCD_ROW(CUSERID,  32, alphanum, tochar, fromchar),
    ZAR_VCD_ROW(LDATE,    11, dateval,  todate, fromdate),
    ZAR_VCD_ROW(LTIME,    11, timeval,  totime, fromtime),
    ZAR_VCD_ROW(LUSERID,  32, alphanum, tochar, fromchar),
};

constinit coldef* VCD_valdat[] = {
    &VCD_val[0], &VCD_val[1], &VCD_val[2], &VCD_val[3], &VCD_val[4],  &VCD_val[5],
    &VCD_val[6], &VCD_val[7], &VCD_val[8], &VCD_val[9], &VCD_val[10], &VCD_val[11],
};

constinit const char* VCD_cols[] = {
    "SCHEDULE",   "FILENAME",   "CPROGRAM",   "SEPDSN",     "SEPJOB",     "ABEND",
    "CREATEDATE", "CREATETIME", "CREATEUSER", "UPDATEDATE", "UPDATETIME", "UPDATEUSER",
};
// clang-format on

namespace zar::vault {
namespace {

constexpr ConsoleTable kShown{"VCD", kDescriptorTable, VCD_valdat, VCD_cols, kDescriptorOrder};
constexpr const char* kNamedSchedules = "SCHEDULE<>' '";

bool asks_for_pick_list(const KPDDAT& record) {
  return record.outhandle && (record.reqflags & KPD_PICK_LIST) != 0 &&
         terminated(record.object) == "VCD" && terminated(record.colname[0]) == "SCHEDULE";
}

bool write_pick_list(Database db, KPDDAT& record) {
  Cursor cursor(db);
  if (!ok(cursor.open({"DISTINCT SCHEDULE", kStepTable.name, kNamedSchedules}))) {
    std::fprintf(stderr, "SELECT Failed\n%s\n", std::string(trimmed(db.fb().msg)).c_str());
    return false;
  }
  size_t rows = 0;
  bool written = true;
  for (std::string schedule; written && ok(cursor.fetch({schedule})); ++rows) {
    written = std::fprintf(record.outhandle, "%s\n", schedule.c_str()) >= 0;
  }
  set_row_count(record, rows);
  if (!written || std::fflush(record.outhandle) != 0) {
    std::fputs("VCD Rows Could Not Be Written\n", stderr);
    return false;
  }
  if (!db.found_no_row()) std::fprintf(stderr, "READ Failed: %s\n", kNamedSchedules);
  return db.found_no_row();
}

bool select_descriptors(KPDDAT& record) {
  if (asks_for_pick_list(record)) {
    const auto db = shared_database();
    return db && write_pick_list(*db, record);
  }
  VC_local descriptor{};
  return select_rows(record, kShown, &descriptor);
}

bool answer_defaults(KPDDAT& record) {
  const VC_local descriptor = new_descriptor(terminated(record.user));
  _DBtoKPD(record, VCD_valdat, &descriptor);
  std::fill_n(record.colflags, VCD_NCOLS, KPD_DEFAULTED);
  return true;
}

}  // namespace

VC_local new_descriptor(std::string_view user) {
  const Moment stamp = now();
  VC_local descriptor{.SEPDSN = 'Y', .SEPJOB = 'N', .ABEND = 'N'};
  descriptor.CDATE = descriptor.LDATE = stamp.date;
  descriptor.CTIME = descriptor.LTIME = stamp.time;
  assign_padded(descriptor.CUSERID, user);
  assign_padded(descriptor.LUSERID, user);
  return descriptor;
}

}  // namespace zar::vault

using namespace zar;

// The record positions are compiled in.
int VCD_Init(void) { return 1; }

int VCD_Select(KPDDAT* request) {
  return serve_request([&] { return vault::select_descriptors(*request); });
}

int VCD_GetDefaults(KPDDAT* request) {
  return serve_request([&] { return vault::answer_defaults(*request); });
}

int VCD_ValidateValues(char* text) {
  char* sign = std::strchr(text, '=');
  if (!sign) return kRequestFailed;
  *sign = '\0';
  const coldef* column = find_column(VCD_valdat, text);
  return column ? column->validate(sign + 1, column->dsplen) : kRequestFailed;
}
