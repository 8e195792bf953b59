#include "zar/zardate.h"

#include <utility>

#include "runtime/date/requests.h"
#include "runtime/status.h"
#include "support/guarded.h"
#include "support/text.h"

namespace zar {
namespace {

// By zardate_error. Those without a name there keep their places, and are never reported.
constexpr std::string_view tmptbl[] = {
    "No error",
    "Invalid date request",
    "Load of message table failed",
    "Unable to open a date handle",
    "The 'to date' was invalid",
    "The 'new date' was invalid",
    "The 'from date' was invalid",
    "Format was not of a supported form",
    "The day specification was invalid",
    "The month specification was invalid",
    "The year specification was invalid",
    "Format contained an unsupported delimiter",
    "NUM_DAYS calculation negative",
    "Allocation error",
    "Keyword Conflict",
    "Invalid External Time",
    "Handle Not Open",
};

struct DateHandle {
  const void* self = this;
  Dates dates;
};

Status dt_error(feedback& fb, zardate_error error, Status status = ZAR_FATAL) {
  fb.fdbk = error;
  assign_terminated(fb.msg, tmptbl[error]);
  return fb.rc = status;
}

Status f_open(dt_handle& word, feedback& fb, const char* pattern) {
  DateHandle* handle = guarded(nullptr, [] { return new DateHandle; });
  word = handle;
  if (!handle) return dt_error(fb, ZARDATE_CANNOT_OPEN);
  if (!pattern || asks_for_default_format(pattern) || handle->dates.set_format(pattern)) {
    return ZAR_SUCCESS;
  }
  return dt_error(fb, ZARDATE_UNSUPPORTED_FORMAT, ZAR_ERROR);
}

Status f_close(dt_handle& word) {
  delete static_cast<DateHandle*>(std::exchange(word, nullptr));
  return ZAR_SUCCESS;
}

Status dispatch(dt_handle& word, feedback& fb, int32_t request, dt_date* record) {
  if (request == ZARDATE_OPEN) return f_open(word, fb, record->pattern);
  auto* handle = static_cast<DateHandle*>(word);
  if (!handle || handle->self != handle) return dt_error(fb, ZARDATE_NOT_OPEN);
  if (request == ZARDATE_CLOSE) return f_close(word);
  const DateFailure failure = run_date_request(handle->dates, request, *record);
  return failure ? dt_error(fb, *failure) : ZAR_SUCCESS;
}

}  // namespace
}  // namespace zar

using namespace zar;

uint32_t zardate(dt_handle* handle, feedback* fb, int32_t request, dt_date* record) {
  *fb = {.rc = ZAR_SUCCESS};
  return guarded([&] { return dt_error(*fb, ZARDATE_NO_MEMORY); },
                 [&] { return dispatch(*handle, *fb, request, record); });
}

void getCurDate(dt_date* record) {
  const Moment moment = now();
  *record = {};
  record->to.date = moment.date;
  record->time = moment.time;
}

int32_t openmsg() { return 1; }
