// An input is "pattern;text;number;number".

#include "support/text.h"
#include "tests/fuzz/fuzzing.h"
#include "zar/zardate.h"

namespace zar::test {
namespace {

constexpr size_t kPatternWidth = 11;

// From here up YYYY/DDD takes any number, also one that no keyword stands for.
constexpr int32_t kFirstKeyword = 9988000;

class DateService {
 public:
  DateService() {
    dt_date record{.pattern = "DD-MMM-YYYY"};
    require(ask(ZARDATE_OPEN, record), "the service opens");
  }
  DateService(const DateService&) = delete;
  ~DateService() {
    dt_date record{};
    ask(ZARDATE_CLOSE, record);
  }

  bool ask(int32_t request, dt_date& record) {
    feedback fb{};
    const uint32_t status = zardate(&handle_, &fb, request, &record);
    require((status == ZAR_SUCCESS) == is_blank(fb.msg), "failures alone have a message");
    return status == ZAR_SUCCESS;
  }

 private:
  dt_handle handle_ = nullptr;
};

void ask_everything(DateService& service, const dt_date& given) {
  for (int32_t request = ZARDATE_ADD_DAYS; request <= ZARDATE_EXT_TIME_LONG; ++request) {
    dt_date record = given;
    if (request != ZARDATE_OPEN && request != ZARDATE_CLOSE) service.ask(request, record);
  }
}

// Not so for a year of two digits, which leaves the century to be guessed.
void require_round_trip(DateService& service, int32_t date) {
  dt_date shown{.from = {.date = date}};
  if (!service.ask(ZARDATE_TO_PREFERRED, shown)) {
    return require(date >= kFirstKeyword, "a date that was read can be shown");
  }
  dt_date read{.from = shown.to};
  require(service.ask(ZARDATE_FROM_EXTERNAL, read) && read.to.date == date,
          "a date reads as it was shown", shown.to.text);
}

void try_input(Input input) {
  const std::string pattern = input.next();
  DateService service;
  dt_date record{.pattern = pattern.c_str()};
  const bool two_digit_year =
      service.ask(ZARDATE_SET_FORMAT, record) &&
      upper(terminated(pattern).substr(0, kPatternWidth)).find("YYYY") == std::string::npos;

  input.next().copy(record.from.text, sizeof record.from.text);
  record.to.date = leading_number(input.next());
  record.days = record.years = leading_number(input.next());
  ask_everything(service, record);

  const int32_t number = record.to.date;
  if (service.ask(ZARDATE_FROM_EXTERNAL, record) && !two_digit_year) {
    require_round_trip(service, record.to.date);
  }
  record.from.date = number;
  ask_everything(service, record);
}

}  // namespace
}  // namespace zar::test

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zar::test::try_input({data, size});
  return 0;
}
