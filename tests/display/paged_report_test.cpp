#include <gmock/gmock.h>

#include "support/text.h"
#include "tests/display/file_size_limit.h"
#include "tests/support/site.h"
#include "zar/zarprint.h"

namespace zar::test {
namespace {

constexpr const char* kHeaders[] = {"VOLSER", "------", nullptr};

class PagedReport : public testing::Test {
 protected:
  uint32_t open(int32_t page_lines, const std::string& path) {
    return zarprint(&handle_, &fb_, kHeaders, ZARPRINT_OPEN, page_lines, path.c_str());
  }
  uint32_t open(int32_t page_lines) { return open(page_lines, site_.path("report")); }

  uint32_t call(int32_t function, const void* data = nullptr, int32_t count = 0) {
    return zarprint(&handle_, &fb_, data, function, count, nullptr);
  }

  // The report, with the part of each title that the clock decides taken out.
  std::string closed_report() {
    EXPECT_EQ(call(ZARPRINT_CLOSE), ZAR_SUCCESS);
    std::string report = site_.read("report");
    const std::string title = report.substr(1, 120);
    EXPECT_THAT(title, testing::MatchesRegex("[A-Z]+DAY +[0-9]{2}-[A-Z]{3}-[0-9]{4} TIME "
                                             "[ 12][0-9]:[0-9]{2} {8}TAPE LIBRARY {67}"));
    for (size_t at; (at = report.find(title)) != std::string::npos;) report.erase(at, title.size());
    return report;
  }

  static std::string heading(int page, const char* headers = "VOLSER\n------\n") {
    return formatted("\nPAGE = %05d\n%s \n", page, headers);
  }

  const Site site_;
  void* handle_ = nullptr;
  feedback fb_{};
};

TEST_F(PagedReport, APageHoldsFiftyFiveLinesAndALineIsCut) {
  ASSERT_EQ(open(0), ZAR_SUCCESS);
  std::string first_page = heading(1);
  for (int line = 0; line < 50; ++line) {
    EXPECT_EQ(call(ZARPRINT_LINE, "100%s"), ZAR_SUCCESS);
    first_page += "100%s\n";
  }
  EXPECT_EQ(call(ZARPRINT_LINE, std::string(200, 'x').c_str()), ZAR_SUCCESS);
  EXPECT_EQ(closed_report(), first_page + '\f' + heading(2) + std::string(131, 'x') + '\n');
}

TEST_F(PagedReport, RepetitionEndsWithThePageAndNewHeadersStartAtPageOne) {
  constexpr const char* kOtherHeaders[] = {"TOTALS", nullptr};
  ASSERT_EQ(open(8), ZAR_SUCCESS);
  EXPECT_EQ(call(ZARPRINT_REPEAT, "a", 10), ZAR_SUCCESS);
  EXPECT_EQ(call(ZARPRINT_REPEAT, "b", 3), ZAR_SUCCESS);
  EXPECT_EQ(call(9, "ignored"), ZAR_SUCCESS);
  EXPECT_EQ(call(ZARPRINT_NEW_PAGE), ZAR_SUCCESS);
  EXPECT_EQ(call(ZARPRINT_NEW_HEADERS, kOtherHeaders), ZAR_SUCCESS);
  EXPECT_EQ(closed_report(), heading(1) + "a\na\na\n\f" + heading(2) + "b\nb\nb\n\f" + heading(3) +
                                 '\f' + heading(1, "TOTALS\n"));
}

TEST_F(PagedReport, OnlyAnOpenHandleIsTaken) {
  char other_record[] = "HANDY";
  for (void* handle : {static_cast<void*>(other_record), static_cast<void*>(nullptr)}) {
    handle_ = handle;
    fb_ = {};
    EXPECT_EQ(call(ZARPRINT_CLOSE), ZAR_FATAL);
    EXPECT_EQ(fb_.fdbk, ZAR_PRINT_INVALID_HANDLE);
    EXPECT_EQ(fb_.rc, 0u);
    EXPECT_EQ(handle_, handle);
  }
}

TEST_F(PagedReport, AFailedOpenLeavesNoHandle) {
  for (const std::string& path : {site_.path("missing/report"), std::string("/dev/full")}) {
    handle_ = &fb_;
    EXPECT_EQ(open(0, path), ZAR_FATAL);
    EXPECT_EQ(fb_.fdbk, ZAR_PRINT_FILE_FAILED);
    EXPECT_EQ(handle_, nullptr);
  }
  site_.write("tape/data/LNM_TABLE", "");
  EXPECT_EQ(open(0), ZAR_FATAL);
  EXPECT_EQ(fb_.fdbk, ZAR_PRINT_NO_COMPANY);
  EXPECT_FALSE(std::filesystem::exists(site_.path("report")));
}

TEST_F(PagedReport, ALostLineFailsItsCallAndTheClose) {
  ASSERT_EQ(open(0), ZAR_SUCCESS);
  const auto write_to_full_disk = [&] {
    const FileSizeLimit full_disk(0);
    return call(ZARPRINT_LINE, "lost");
  };
  EXPECT_EQ(write_to_full_disk(), ZAR_FATAL);
  EXPECT_EQ(fb_.fdbk, ZAR_PRINT_FILE_FAILED);
  fb_ = {};
  EXPECT_EQ(call(ZARPRINT_CLOSE), ZAR_FATAL);
  EXPECT_EQ(fb_.fdbk, ZAR_PRINT_FILE_FAILED);
  EXPECT_EQ(handle_, nullptr);
}

}  // namespace
}  // namespace zar::test
