#include "update/session.h"

#include <utility>

#include "runtime/messages.h"
#include "update/dialogue.h"

namespace zar::update {
namespace {

// The answer of a rights service that decides a right field by field.
constexpr uint32_t kAnswerByField = 3;

}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)), rights_(options_.user) {}

Session::~Session() {
  feedback ignored{};
  dt_date record{};
  if (dates_) zardate(&dates_, &ignored, ZARDATE_CLOSE, &record);
}

Status Session::open(feedback& fb) {
  // A user without a name is told so, and stamps rows with a blank one.
  zarsysi(&process_, &fb);
  ZAR_TRY(open_catalogue(fb));
  return open_dates(fb);
}

Status Session::open_catalogue(feedback& fb) {
  if (const Status status = connection_.open(fb, "zardb", kProgram); !ok(status)) {
    updte_display_message(fb);
    report(fb, ZAR_UPD_CATALOGUE_NOT_OPEN);
    return status;
  }
  if (!options_.trace_mode.empty()) {
    zardb(connection_.handle_pp(), &fb, _ZAMDB_DISPSQL, options_.trace_mode.c_str());
  }
  return ZAR_SUCCESS;
}

Status Session::open_dates(feedback& fb) {
  dt_date record{.pattern = options_.date_format.empty() ? nullptr : options_.date_format.c_str()};
  const Status status = zardate(&dates_, &fb, ZARDATE_OPEN, &record);
  if (!ok(status)) report(fb, ZAR_UPD_DATES_NOT_OPEN);
  return status;
}

Status Session::ask_right(feedback& fb, const std::string& question, Right& right) const {
  ZAR_TRY(rights_.check(fb, question));
  switch (fb.fdbk) {
    case ZARSECURITY_GRANTED: right = Right::kGranted; break;
    case kAnswerByField: right = Right::kByField; break;
    default: right = Right::kRefused;
  }
  return ZAR_SUCCESS;
}

std::optional<int32_t> Session::parse_date(std::string_view text) {
  feedback fb{};
  dt_date record{};
  assign_terminated(record.from.text, text);
  if (!ok(zardate(&dates_, &fb, ZARDATE_FROM_EXTERNAL, &record))) return std::nullopt;
  return record.to.date;
}

}  // namespace zar::update
