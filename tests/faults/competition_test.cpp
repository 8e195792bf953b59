#include <gmock/gmock.h>

#include <cstdio>
#include <list>

#include "support/text.h"
#include "tests/support/process.h"
#include "tests/support/site.h"
#include "tests/support/update_session.h"
#include "zar/bkq.h"

namespace zar::test {
namespace {

using ::testing::ElementsAre;

constexpr int kTapes = 20;

// Each process has one of these to itself, in a row that all of them write.
constexpr std::string_view kOwnFields[] = {"PRERRC", "PWERRC", "TRERRC", "TWERRC",
                                           "USECNT", "BLKCNT", "VENDOR", "LUNIT"};
constexpr int kProcesses = std::size(kOwnFields);

class Competition : public testing::Test {
 protected:
  Competition() {
    EXPECT_EQ(UpdateSession().run("CREATE VOLUME VOLSER=(SHARED,DIRTY1) MEDIA=CART LOG=N"),
              ZAR_SUCCESS);
  }

  // Creates the tapes that the others have not, then tries to claim each. Its log lines and its
  // claims go to a file of its name. Returns how many answers were not to be expected.
  int compete(const std::string& name) const {
    if (!std::freopen(site_.path(name).c_str(), "w", stderr)) return 1;
    int surprises = !eventually([&] { return !site_.read("go").empty(); });
    UpdateSession session;
    session.run(formatted("CREATE VOLUME VOLSER=AB0001:%d MEDIA=CART", kTapes));
    for (int tape = 1; tape <= kTapes; ++tape) {
      surprises += !claims_or_loses(formatted("AB%04d", tape), name);
      surprises += session.run("CLEAN VOLUME VOLSER=DIRTY1 VERIFY=N") != ZAR_SUCCESS;
      surprises += session.run(own_field(name, tape)) != ZAR_SUCCESS;
    }
    return surprises;
  }

  // VERIFY fails if another process has put an earlier value back.
  static std::string own_field(const std::string& field, int value) {
    const std::string verify = value == 1 ? "N" : formatted("(%s=%d)", field.c_str(), value - 1);
    return formatted("UPDATE VOLUME VOLSER=SHARED REPLACE=(%s=%d) VERIFY=%s", field.c_str(), value,
                     verify.c_str());
  }

  static bool claims_or_loses(const std::string& tape, const std::string& name) {
    bkq_result result{};
    const bool won =
        BKQupdate(tape.c_str(), name.c_str(), "DUMP", "rmt0", 1, nullptr, &result) == 0;
    std::fprintf(stderr, "%s %s\n", won ? "Claimed" : result.text, tape.c_str());
    return won || text_of(result.text) == "NOT A SCRATCH VOLSET";
  }

  // The processes that wrote the line.
  std::vector<std::string> who_said(const std::string& line) const {
    std::vector<std::string> names;
    for (const std::string_view name : kOwnFields) {
      if (site_.read(name).find(line) != std::string::npos) names.emplace_back(name);
    }
    return names;
  }

  Site site_;
};

TEST_F(Competition, EightProcessesLoseNoUpdateAndEachTapeHasOneWinner) {
  std::list<Process> processes;
  for (const std::string_view name : kOwnFields) {
    processes.emplace_back([&] { return compete(std::string(name)); });
  }
  site_.write("go", "now");
  for (const std::string_view name : kOwnFields) {
    EXPECT_EQ(processes.front().wait(), 0) << site_.read(name);
    processes.pop_front();
  }

  EXPECT_THAT(who_said("locked"), testing::IsEmpty());
  EXPECT_THAT(site_.sql("SELECT clncnt FROM zar_vol WHERE volser = 'DIRTY1'"),
              ElementsAre(std::to_string(kProcesses * kTapes)));
  for (const std::string_view field : kOwnFields) {
    EXPECT_THAT(site_.sql("SELECT " + std::string(field) + " FROM zar_vol WHERE volser = 'SHARED'"),
                ElementsAre(std::to_string(kTapes)));
  }
  for (int number = 1; number <= kTapes; ++number) {
    const std::string tape = formatted("AB%04d", number);
    SCOPED_TRACE(tape);
    EXPECT_EQ(who_said("CREATE VOLUME performed for VOLSER=" + tape).size(), 1u);
    const auto owners = site_.sql(
        "SELECT cprogram FROM zar_file JOIN zar_vol USING (fstvol) WHERE usecnt = 1 AND fstvol = "
        "'" +
        tape + "'");
    EXPECT_EQ(owners.size(), 1u);
    EXPECT_EQ(who_said("Claimed " + tape), owners);
  }
}

}  // namespace
}  // namespace zar::test
