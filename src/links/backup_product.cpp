#include <fcntl.h>

#include "db/keys.h"
#include "links/caller_text.h"
#include "links/tape_use.h"
#include "runtime/messages.h"
#include "runtime/program.h"
#include "support/descriptor.h"
#include "support/guarded.h"
#include "support/installation.h"
#include "zar/bkq.h"

namespace zar::links {
namespace {

void copy_out(const feedback& fb, bkq_result& result) {
  result.status = fb.rc;
  result.code = fb.fdbk;
  assign_terminated(result.text, terminated(fb.msg));
}

int32_t no_memory(bkq_result& result) {
  feedback fb{};
  set_outcome(fb, ZAR_FATAL, ZAR_DB_NO_MEMORY);
  copy_out(fb, result);
  return BKQ_FAILED;
}

template <class Work>
int32_t with_catalogue(bkq_result& result, Work work) {
  feedback fb{};
  Connection connection;
  const bool open = ok(connection.open(fb, "ZARDB", "BKQ"));
  const int32_t answer = open ? work(Database(connection, fb)) : BKQ_FAILED;
  copy_out(fb, result);
  return answer;
}

bool passes_site_check() {
  const auto script = installation_path("bkq/scripts/zardbchk");
  return !script || !Descriptor::open(*script, O_RDONLY) || run_program({*script}).succeeded();
}

bkq_tape_status check_scratch(Database db, std::string_view volser) {
  const auto unread = [&] { return db.found_no_row() ? BKQ_NOT_DEFINED : BKQ_FAILED; };
  VL_local volume{};
  VS_local set{};
  if (!ok(db.get(volume, by_volser(volser)))) return unread();
  if (volume.fservice == 'I') return BKQ_INACTIVE;
  if (!ok(db.get(set, by_fstvol(volume.fstvol)))) return unread();
  if (set.fscratch == 'N') return BKQ_NOT_SCRATCH;
  return volume.usecnt > 0 || !is_blank(volume.file17) ? BKQ_USED : BKQ_SCRATCH;
}

}  // namespace
}  // namespace zar::links

using namespace zar;
using namespace zar::links;

int32_t BKQstatus(const char* volser, bkq_result* result) {
  const std::string_view key = at_most(volser, sizeof(VL_local::volser));
  const auto check = [&]() -> int32_t {
    if (!passes_site_check()) return BKQ_FAILED;
    return with_catalogue(*result, [&](Database db) { return check_scratch(db, key); });
  };
  return guarded([&] { return no_memory(*result); }, check);
}

int32_t BKQupdate(const char* volser, const char* pgmid, const char* file17, const char* unit,
                  int32_t days, const char* edmid, bkq_result* result) {
  TapeUse use{.volser = at_most(volser, sizeof(VL_local::volser)),
              .program = at_most(pgmid, sizeof(FL_local::cprogram)),
              .file = at_most(file17, sizeof(FL_local::filename)),
              .unit = at_most(unit, sizeof(VL_local::lunit)),
              .days = days};
  if (edmid) use.manager = at_most(edmid, sizeof(VS_local::edmid));
  const auto record = [&](Database db) { return ok(record_tape_use(db, use)) ? 0 : BKQ_FAILED; };
  return guarded([&] { return no_memory(*result); },
                 [&] { return with_catalogue(*result, record); });
}
