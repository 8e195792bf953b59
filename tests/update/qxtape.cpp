#include "tests/update/qxtape.h"

#include "support/text.h"
#include "zar/zardate.h"

namespace zar::test {

Outcome Qxtape::qxtape(const std::string& command, std::string_view typed) const {
  return run({program(), command}, typed);
}

void Qxtape::given(const std::string& command) const {
  EXPECT_THAT(qxtape(command), Ends(0, testing::_)) << command;
}

std::string Qxtape::rows(const std::string& query) const {
  std::string joined;
  for (const std::string& row : site.sql(query)) joined += (joined.empty() ? "" : " ") + row;
  return joined;
}

std::string text(uint32_t code, Values values) {
  feedback fb{.fdbk = code};
  EXPECT_EQ(zarmsg(&fb), ZAR_SUCCESS);
  return fill_conversions(trimmed(fb.msg), values);
}

std::string shown(uint32_t code, Values values) { return '\n' + text(code, values) + "\n\n"; }

std::string today() {
  dt_date record;
  getCurDate(&record);
  return std::to_string(record.to.date);
}

testing::Matcher<Outcome> Ends(int status, const testing::Matcher<std::string>& err) {
  return AllOf(testing::Field("status", &Outcome::status, status),
               testing::Field("err", &Outcome::err, err));
}

void PrintTo(const Outcome& outcome, std::ostream* stream) {
  *stream << "status " << outcome.status << "\n--- out\n"
          << outcome.out << "--- err\n"
          << outcome.err;
}

}  // namespace zar::test
