#include "links/tape_use.h"

#include <unistd.h>

#include "db/keys.h"
#include "runtime/date/time_of_day.h"
#include "runtime/numbers.h"
#include "zar/bkq.h"
#include "zar/zarsysi.h"

namespace zar::links {
namespace {

constexpr int16_t kLabelTypeAL3 = 8;
constexpr int16_t kTapeDeviceType = 2;

// A use, and the who, where and when that its three records share.
struct Claim {
  TapeUse use;
  sysdep_info process;
  Moment moment;
  Date expiration;
};

Status refuse(feedback& fb, Status status, std::string_view text) {
  assign_terminated(fb.msg, text);
  return fb.rc = fb.fdbk = status;
}

template <class Record>
void stamp(Record& record, const Claim& claim) {
  record.audate = claim.moment.date;
  record.autime = claim.moment.time;
  record.auopsys = static_cast<int16_t>(claim.process.opsys);
  assign_padded(record.aunode, trimmed(claim.process.node));
  assign_padded(record.aupgmid, claim.use.program);
  assign_padded(record.auuserid, trimmed(claim.process.user));
}

void take_volset(VS_local& set, const Claim& claim) {
  stamp(set, claim);
  set.cdate = set.ldate = claim.moment.date;
  set.ctime = claim.moment.time;
  assign_padded(set.luserid, trimmed(claim.process.user));
  set.filecnt = 1;
  set.fscratch = 'N';
  set.fmount = set.fopen = 'Y';
  set.lbltype = kLabelTypeAL3;
  set.expdt = claim.expiration;
  if (claim.use.manager) assign_padded(set.edmid, *claim.use.manager);
}

void take_volume(VL_local& volume, const Claim& claim) {
  stamp(volume, claim);
  assign_padded(volume.file17, claim.use.file);
  assign_padded(volume.lunit, claim.use.unit);
  volume.usecnt = saturating_increment(volume.usecnt);
  volume.ldevtype = kTapeDeviceType;
}

FL_local written_file(const Claim& claim) {
  auto file = blank_record<FL_local>();
  stamp(file, claim);
  assign_padded(file.filename, claim.use.file);
  assign_padded(file.volser, claim.use.volser);
  assign_padded(file.fstvol, claim.use.volser);
  file.filegen = file.filseq = file.volcnt = 1;
  file.expdt = claim.expiration;
  file.cdate = file.ldate = claim.moment.date;
  file.ctime = file.ltime = claim.moment.time;
  assign_padded(file.cnode, trimmed(claim.process.node));
  file.copsys = file.lopsys = file.auopsys;
  assign_padded(file.cprogram, claim.use.program);
  assign_padded(file.cuserid, trimmed(claim.process.user));
  file.cuic = static_cast<int32_t>(getuid());
  file.cgroup = static_cast<int16_t>(getgid());
  assign_padded(file.cunit, claim.use.unit);
  file.cdevtype = kTapeDeviceType;
  file.fopen = file.fcatlg = 'N';
  file.faccess = 'O';
  return file;
}

Status prepare(Claim& claim, feedback& fb) {
  ZAR_TRY(zarsysi(&claim.process, &fb));
  claim.moment = now();
  const int32_t days = claim.use.days;
  const std::optional<Date> expiration = days == 0 ? kPermanent : add_days(claim.moment.date, days);
  if (!expiration)
    return refuse(fb, BKQ_REFUSED_RETENTION, formatted("INVALID RETENTION OF %d DAYS", days));
  claim.expiration = *expiration;
  return ZAR_SUCCESS;
}

// All three changes are tried, and the last that fails is the one reported.
Status store(Database db, const VL_local& volume, const VS_local& set, const FL_local& file) {
  feedback outcomes[3] = {};
  const Status statuses[] = {db.reporting_to(outcomes[0]).put(volume, by_volser(volume.volser)),
                             db.reporting_to(outcomes[1]).put(set, by_fstvol(volume.fstvol)),
                             db.reporting_to(outcomes[2]).add(file)};
  for (size_t i = std::size(statuses); i-- > 0;) {
    if (ok(statuses[i])) continue;
    db.fb() = outcomes[i];
    return statuses[i];
  }
  return ZAR_SUCCESS;
}

}  // namespace

// The set is read under the write lock, so that of two callers only one finds it scratch.
Status record_tape_use(Database db, const TapeUse& use) {
  return db.transact([&] {
    VL_local volume{};
    VS_local set{};
    ZAR_TRY(db.get(volume, by_volser(use.volser)));
    ZAR_TRY(db.get(set, by_fstvol(volume.fstvol)));
    if (set.fscratch != 'Y')
      return refuse(db.fb(), BKQ_REFUSED_NOT_SCRATCH, "NOT A SCRATCH VOLSET");

    Claim claim{.use = use};
    ZAR_TRY(prepare(claim, db.fb()));
    take_volume(volume, claim);
    take_volset(set, claim);
    return store(db, volume, set, written_file(claim));
  });
}

}  // namespace zar::links
