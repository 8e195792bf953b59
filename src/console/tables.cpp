#include "console/answers.h"
#include "console/converters.h"
#include "console/request.h"
#include "console/selection.h"
#include "db/keys.h"
#include "zar/console.h"
#include "zar/zaropts.h"

namespace zar {
namespace {

constexpr size_t kLabelType = VL_NCOLS - 1;

constexpr ConsoleTable kFiles{"File", kFileTable, FL_valdat, FL_cols,
                              "filename,cuserid,cdate desc,ctime desc,fstvol,filseq"};
constexpr ConsoleTable kVolsets{"Volset", kVolsetTable, VS_valdat, VS_cols, "fstvol"};
constexpr ConsoleTable kVolumes{"Volume", kVolumeTable, VL_valdat, {VL_cols, kLabelType}, "volser"};

template <class Record>
bool select_from(const ConsoleTable& shown, KPDDAT& request) {
  Record record{};
  return select_rows(request, shown, &record);
}

std::optional<std::string> not_in_a_set_line(const Request& request) {
  const RequestColumn* volser = request.find("VOLSER");
  if (!volser || volser->op != "=") return std::nullopt;
  return upper(volser->value.substr(0, kSerialLength)) + " Does Not Belong to a Volume Set.";
}

bool select_volume_with_label_type(KPDDAT& request) {
  VL_local volume{};
  int16_t lbltype = 0;
  const Join volset{.from = "qx_zar.zar_volset vs,qx_zar.zar_vol vl",
                    .qualifier = "vl.",
                    .condition = "vs.fstvol=vl.fstvol",
                    .column = "vs.lbltype",
                    .into = lbltype,
                    .no_row_line = not_in_a_set_line(Request(request))};
  if (!select_rows(request, kVolumes, &volume, &volset)) return false;
  tolbl(request.colval[kLabelType], &lbltype, VL_dat[kLabelType].dsplen);
  return true;
}

bool select_volumes(KPDDAT& request) {
  if (request.outhandle) return select_from<VL_local>(kVolumes, request);
  return select_volume_with_label_type(request);
}

bool select_options(KPDDAT& request) {
  OP_local options{};
  zaropts(&options);
  _DBtoKPD(request, OP_valdat, &options);
  return true;
}

}  // namespace
}  // namespace zar

int OPTION_Select(KPDDAT* request) {
  return zar::serve_request([&] { return zar::select_options(*request); });
}

int FILE_Select(KPDDAT* request) {
  return zar::serve_request([&] { return zar::select_from<FL_local>(zar::kFiles, *request); });
}

int VOLUME_Select(KPDDAT* request) {
  return zar::serve_request([&] { return zar::select_volumes(*request); });
}

int VOLSET_Select(KPDDAT* request) {
  return zar::serve_request([&] { return zar::select_from<VS_local>(zar::kVolsets, *request); });
}
