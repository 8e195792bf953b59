#include <gmock/gmock.h>

#include <numeric>
#include <sstream>
#include <vector>

#include "support/descriptor.h"
#include "support/text.h"
#include "tests/display/show_fixture.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

using testing::HasSubstr;

// What the output routine was given, a text a call.
using Calls = std::vector<std::string>;

// Its second argument is the status to return.
uint32_t collect(void* calls, feedback*, uint32_t status, const char* lines, int32_t count) {
  static_cast<Calls*>(calls)->emplace_back(lines, count * ZARSHOW_LINE_WIDTH);
  return status;
}

// The files hold their lines without the padding.
std::string expected_screen(const std::string& name) {
  std::string screen;
  std::istringstream lines(read_file(SCREENS + name + ".txt").value());
  for (std::string line; std::getline(lines, line);) {
    screen += padded(line, ZARSHOW_LINE_WIDTH - 1) + '\n';
  }
  return screen;
}

class Screen : public ShowFixture {
 protected:
  Screen() {
    request_.print_func = collect;
    request_.print_arg1 = &calls_;
    request_.print_arg2 = ZAR_SUCCESS;
  }

  std::string shown(int32_t kind, int32_t subtype = 0) {
    const Terminal terminal;
    calls_.clear();
    request_.lines = 0;
    select(kind, subtype);
    EXPECT_EQ(zarshow(&request_, &fb_), ZAR_SUCCESS);
    return calls_.size() == 1 ? calls_[0] : "";
  }

  Calls calls_;
};

TEST_F(Screen, EachIsLaidOutAsExpected) {
  const struct {
    int32_t kind;
    int32_t subtype;
    const char* name;
  } kScreens[] = {{ZARSHOW_VOLSET, 0, "volset"},
                  {ZARSHOW_VOLUME, 0, "volume"},
                  {ZARSHOW_FILE, 0, "file"},
                  {ZARSHOW_OPTIONS, 0, "options"},
                  {ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLSET, "volset_summary"},
                  {ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLUME, "volume_line"},
                  {ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_FILE, "file_summary"},
                  {ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_VOLUME, "volume_with_set"},
                  {ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_FILE, "file_of_volume"},
                  {ZARSHOW_FILE_DETAIL, ZARSHOW_OF_FILE, "file_with_set"},
                  {ZARSHOW_FILE_DETAIL, ZARSHOW_OF_VOLUME, "volume_line"}};
  for (const auto& screen : kScreens) {
    EXPECT_EQ(shown(screen.kind, screen.subtype), expected_screen(screen.name)) << screen.name;
  }
  EXPECT_EQ(fb_.fdbk, ZAR_SHOW_DONE);
  EXPECT_TRUE(is_blank(fb_.msg));
}

TEST_F(Screen, AWideNumberIsShownWholeOrAsAsterisksAndLeavesNothingBehind) {
  const std::pair<int32_t, const char*> kCases[] = {{1234567, "blkcnt : 1234567blksize : 000010"},
                                                    {12345678, "blkcnt : ****** blksize : 000010"},
                                                    {-5, "blkcnt : -00005 blksize : 000010"}};
  for (const auto& [count, expected] : kCases) {
    file_.blkcnt = count;
    EXPECT_THAT(shown(ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_FILE), HasSubstr(expected));
  }
  file_.blkcnt = INT32_MAX;
  file_.volcnt = 1000;
  EXPECT_THAT(shown(ZARSHOW_FILE), HasSubstr("blkcnt : 2147483647 "));
  EXPECT_THAT(shown(ZARSHOW_FILE), HasSubstr("volcnt : ***\n"));
}

TEST_F(Screen, ValuesThatMeanNothingAreStillShown) {
  for (const int16_t code : {int16_t{-1}, int16_t{17}}) {
    volset_.lbltype = volset_.auopsys = volume_.media = file_.recfm = code;
    EXPECT_THAT(shown(ZARSHOW_VOLSET), HasSubstr("lbltype : UNK "));
    EXPECT_THAT(shown(ZARSHOW_VOLSET), HasSubstr("auopsys : UNKNOWN "));
    EXPECT_THAT(shown(ZARSHOW_VOLUME), HasSubstr("media  :          "));
    EXPECT_THAT(shown(ZARSHOW_FILE), HasSubstr("recfm :    \n"));
  }
  volset_.expdt = 124999;
  volset_.eexpdt = 0;
  EXPECT_THAT(shown(ZARSHOW_VOLSET), HasSubstr("expdt : **INVALID**   eexpdt  :            "));
}

TEST_F(Screen, AFileNameEndsAtItsFirstBlankAndRunsOnToASecondLine) {
  const std::string full_line(66, 'N');
  const struct {
    std::string name, first, second;
  } kCases[] = {{full_line + "MORE", full_line, "MORE"},
                {full_line, full_line, ""},
                {"PAY " + full_line, "PAY", ""}};
  for (const auto& each : kCases) {
    assign_padded(file_.filename, each.name);
    EXPECT_THAT(shown(ZARSHOW_FILE),
                testing::StartsWith(formatted(" filename : %-67s\n            %-67s\n",
                                              each.first.c_str(), each.second.c_str())));
  }
}

TEST_F(Screen, LineByLineOutputGoesOnPastAFailureAndReturnsIt) {
  select(ZARSHOW_OPTIONS);
  request_.outmode = ZARSHOW_BY_LINE;
  request_.print_arg2 = ZAR_ERROR;
  EXPECT_EQ(zarshow(&request_, &fb_), ZAR_ERROR);
  EXPECT_EQ(fb_.rc, ZAR_SUCCESS);
  EXPECT_EQ(calls_.size(), 14u);
  EXPECT_EQ(std::accumulate(calls_.begin(), calls_.end(), std::string()),
            expected_screen("options"));
}

TEST_F(Screen, ABadRequestShowsNothing) {
  const Terminal terminal;
  EXPECT_EQ(zarshow(&request_, nullptr), ZARSHOW_NO_FEEDBACK);
  EXPECT_EQ(zarshow(nullptr, &fb_), ZAR_SEVERE);
  EXPECT_EQ(fb_.fdbk, ZAR_SHOW_NO_REQUEST);
  EXPECT_EQ(terminal.err(), "ZARSHOW called without FEEDBACK area address.\n" +
                                padded(trimmed(fb_.msg), 78) + '\n');

  for (const int32_t kind : {0, 2, 9}) {
    select(kind);
    EXPECT_EQ(zarshow(&request_, &fb_), ZAR_ERROR);
    EXPECT_EQ(fb_.fdbk, ZAR_SHOW_INVALID_KIND);
  }
  show_info undated = request_;
  undated.dthandle_p = nullptr;
  EXPECT_EQ(zarshow(&undated, &fb_), ZAR_ERROR);
  EXPECT_EQ(fb_.fdbk, ZAR_SHOW_NO_DATE_HANDLE);

  select(ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_VOLSET);
  EXPECT_EQ(zarshow(&request_, &fb_), ZAR_SUCCESS);
  EXPECT_THAT(calls_, testing::IsEmpty());
}

TEST(Offsets, EachTableFillsItsOwnEntriesAndNoMore) {
  const struct {
    int32_t table;
    size_t entries;
    int16_t last;
  } kTables[] = {{ZARGDSPS_OPTIONS, 14, offsetof(OP_local, roption)},
                 {ZARGDSPS_VOLSET, 27, offsetof(VS_local, auuserid)},
                 {ZARGDSPS_VOLUME, 45, offsetof(VL_local, auuserid)},
                 {ZARGDSPS_FILE, 46, offsetof(FL_local, auuserid)}};
  feedback fb{};
  for (const auto& each : kTables) {
    std::vector<int16_t> offsets(each.entries + 1, -1);
    EXPECT_EQ(zargdsps(each.table, offsets.data(), &fb), ZAR_SUCCESS);
    EXPECT_EQ(offsets[each.entries - 1], each.last);
    EXPECT_EQ(offsets[each.entries], -1);
  }
  EXPECT_EQ(zargdsps(4, nullptr, &fb), ZAR_FATAL);
  EXPECT_EQ(fb.fdbk, 1u);
  EXPECT_EQ(terminated(fb.msg), "ZAMGDSPS: Invalid table number passed to function ");
}

}  // namespace
}  // namespace zar::test
