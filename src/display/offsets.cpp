#include <algorithm>

#include "display/templates.h"
#include "zar/zarshow.h"

namespace zar {
namespace {

void store_offsets(std::span<const Column> columns, int16_t* offsets) {
  for (const Column& column : columns) *offsets++ = static_cast<int16_t>(column.offset);
}

}  // namespace
}  // namespace zar

using namespace zar;

void zargdsps_options(int16_t* offsets) { store_offsets(kOptionColumns, offsets); }

void zargdsps_volset(int16_t* offsets) { store_offsets(kVolsetColumns, offsets); }

// SHOW does not know the last column, `full`.
void zargdsps_volume(int16_t* offsets) {
  store_offsets({kVolumeColumns, &kVolumeTable["full"]}, offsets);
}

void zargdsps_file(int16_t* offsets) { store_offsets(kFileColumns, offsets); }

uint32_t zargdsps(int32_t table, int16_t* offsets, feedback* fb) {
  constexpr std::string_view kInvalid = "ZAMGDSPS: Invalid table number passed to function ";
  switch (table) {
    case ZARGDSPS_OPTIONS: zargdsps_options(offsets); return ZAR_SUCCESS;
    case ZARGDSPS_VOLSET: zargdsps_volset(offsets); return ZAR_SUCCESS;
    case ZARGDSPS_VOLUME: zargdsps_volume(offsets); return ZAR_SUCCESS;
    case ZARGDSPS_FILE: zargdsps_file(offsets); return ZAR_SUCCESS;
    default:
      std::ranges::copy(kInvalid, fb->msg);
      fb->fdbk = 1;
      return fb->rc = ZAR_FATAL;
  }
}
