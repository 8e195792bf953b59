// qxstat VOLSER: tells by its exit code, a qxr_code, whether a tape may be catalogued or closed.

#include <cstdio>

#include "catalogue_failure.h"
#include "host.h"
#include "zar/bkq.h"
#include "zar/qxr.h"
#include "zar/zardb.h"
#include "zar/zargpa.h"

namespace zar {
namespace {

constexpr const char* kProgram = "qxstat";

bool read_set_of(const char* volser, VS_local& set, feedback& fb) {
  void* db = nullptr;
  char key[sizeof(VL_local::volser)];
  VL_local volume{};
  assign_padded(key, volser);
  const bool read = zardb(&db, &fb, _ZAMDB_OPEN, "ZARDB", "QXSTAT") == ZAR_SUCCESS &&
                    zargpa(&db, &fb, _ZAMGPA_GET, ZARGPA_VOLUME, ZARGPA_BY_KEY, ZARGPA_KEY_VOLSER,
                           key, &volume, ZARGPA_SINGLE_FETCH) == ZAR_SUCCESS &&
                    zargpa(&db, &fb, _ZAMGPA_GET, ZARGPA_VOLSET, ZARGPA_BY_KEY, ZARGPA_KEY_FSTVOL,
                           volume.fstvol, &set, ZARGPA_SINGLE_FETCH) == ZAR_SUCCESS;
  feedback closing{};
  zardb(&db, &closing, _ZAMDB_CLOSE, "ZARDB");
  return read;
}

// qxcat leaves a set mounted and open, and it has yet to be closed.
qxr_code status_of_claimed(const char* volser) {
  VS_local set{};
  feedback fb{};
  if (!read_set_of(volser, set, fb)) return catalogue_failure(kProgram, fb.fdbk, fb.msg);
  return set.fmount == 'Y' && set.fopen == 'Y' ? QXR_SUCCESS : QXR_NOT_SCRATCH;
}

// Only the site's script fails without a result.
qxr_code status_of_failure(const bkq_result& result) {
  if (result.status != 0) return catalogue_failure(kProgram, result.code, result.text);
  std::fprintf(stderr, "%s: The site's check bkq/scripts/zardbchk failed\n", kProgram);
  return QXR_NO_DATABASE;
}

qxr_code tape_status(const char* volser) {
  bkq_result result{};
  switch (BKQstatus(volser, &result)) {
    case BKQ_SCRATCH: return QXR_SUCCESS;
    case BKQ_NOT_DEFINED: return QXR_NOT_DEFINED;
    case BKQ_INACTIVE: return QXR_NOT_ACTIVE;
    case BKQ_USED: return QXR_NOT_SCRATCH;
    case BKQ_NOT_SCRATCH: return status_of_claimed(volser);
    default: return status_of_failure(result);
  }
}

}  // namespace
}  // namespace zar

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: qxstat VOLSER\n", stderr);
    return QXR_INVALID_ARGUMENT;
  }
  zar::locate_installation("bin");
  return zar::tape_status(argv[1]);
}
