#include <gtest/gtest.h>

#include <climits>

#include "support/text.h"
#include "tests/support/site.h"
#include "zar/zardate.h"

namespace zar::test {
namespace {

class DateRequests : public testing::Test {
 protected:
  DateRequests() { EXPECT_EQ(ask(ZARDATE_OPEN), 0); }
  ~DateRequests() override { ask(ZARDATE_CLOSE); }

  // The error, or 0.
  int ask(int32_t request) {
    const uint32_t status = zardate(&handle, &fb, request, &record);
    EXPECT_EQ(status, fb.rc);
    EXPECT_EQ(status, fb.fdbk == 0 ? ZAR_SUCCESS : ZAR_FATAL);
    return static_cast<int>(fb.fdbk);
  }

  int ask(int32_t request, int32_t from) {
    record.from.date = from;
    return ask(request);
  }

  int ask(int32_t request, std::string_view from) {
    assign_terminated(record.from.text, from);
    return ask(request);
  }

  Site site;
  dt_handle handle = nullptr;
  feedback fb{};
  dt_date record{};
};

TEST_F(DateRequests, NeedAKnownCodeAndAnOpenHandle) {
  for (const int request : {-1, 23, 24, 26}) EXPECT_EQ(ask(request), ZARDATE_INVALID_REQUEST);
  EXPECT_STREQ(fb.msg, "Invalid date request");
  EXPECT_EQ(ask(ZARDATE_CLOSE), 0);
  EXPECT_STREQ(fb.msg, "");
  EXPECT_EQ(ask(ZARDATE_CLOSE), ZARDATE_NOT_OPEN);
  handle = &record;
  EXPECT_EQ(ask(ZARDATE_RETURN_DATE), ZARDATE_NOT_OPEN);
  EXPECT_STREQ(fb.msg, "Handle Not Open");
}

TEST_F(DateRequests, ARefusedPatternLeavesTheHandleUsable) {
  ask(ZARDATE_CLOSE);
  record.pattern = "YY/DDD";
  EXPECT_EQ(zardate(&handle, &fb, ZARDATE_OPEN, &record), ZAR_ERROR);
  EXPECT_STREQ(fb.msg, "Format was not of a supported form");
  EXPECT_EQ(ask(ZARDATE_SET_FORMAT), ZARDATE_UNSUPPORTED_FORMAT);
  EXPECT_EQ(ask(ZARDATE_TEST_FORMAT), ZARDATE_UNSUPPORTED_FORMAT);
  record.pattern = "YYYY/DDD";
  EXPECT_EQ(ask(ZARDATE_TEST_FORMAT), 0);
  EXPECT_EQ(ask(ZARDATE_TO_PREFERRED, 100032), 0);
  EXPECT_STREQ(record.to.text, "01-FEB-2000");
}

TEST_F(DateRequests, Arithmetic) {
  constexpr int kTo = ZARDATE_INVALID_TO_DATE;
  constexpr int kFrom = ZARDATE_INVALID_FROM_DATE;
  constexpr int kNew = ZARDATE_INVALID_NEW_DATE;
  const struct {
    int request, date, count, date_or_error;
  } cases[] = {
      {ZARDATE_ADD_DAYS, 104366, 1, 105001},     {ZARDATE_ADD_DAYS, 199365, 1, kNew},
      {ZARDATE_ADD_DAYS, 60001, -1, kNew},       {ZARDATE_ADD_DAYS, 99366, 0, kTo},
      {ZARDATE_ADD_DAYS, 9999999, 1, kTo},       {ZARDATE_ADD_DAYS, 100001, INT_MAX, kNew},
      {ZARDATE_SUB_DAYS, 100001, 1, 99365},      {ZARDATE_SUB_DAYS, 0, 1, kFrom},
      {ZARDATE_SUB_DAYS, 100001, INT_MIN, kNew}, {ZARDATE_ADD_WORK, 100006, 1, 100007},
      {ZARDATE_ADD_WORK, 100007, 1, 100010},     {ZARDATE_ADD_WORK, 100007, 5, 100014},
      {ZARDATE_ADD_WORK, 100008, 0, 100010},     {ZARDATE_ADD_WORK, 100009, 0, 100011},
      {ZARDATE_ADD_WORK, 100001, INT_MAX, kNew}, {ZARDATE_ADD_YEARS, 104366, 4, 108366},
      {ZARDATE_ADD_YEARS, 100366, 1, kNew},      {ZARDATE_ADD_YEARS, 100001, INT_MAX, kNew},
      {ZARDATE_SUB_YEARS, 101060, 1, 100060},    {ZARDATE_SUB_YEARS, 199001, 140, kNew}};
  for (const auto& [request, date, count, expected] : cases) {
    record = {};
    (request >= ZARDATE_SUB_DAYS ? record.from : record.to).date = date;
    (request == ZARDATE_ADD_YEARS || request == ZARDATE_SUB_YEARS ? record.years : record.days) =
        count;
    const int error = ask(request);
    EXPECT_EQ(error + record.new_date.date, expected) << request << ' ' << date << ' ' << count;
  }
}

TEST_F(DateRequests, ANegativeDayCountIsStoredAndFails) {
  record.to.date = 100001;
  EXPECT_EQ(ask(ZARDATE_NUM_DAYS, 100001), 0);
  EXPECT_EQ(ask(ZARDATE_NUM_DAYS, 100003), ZARDATE_NEGATIVE_DAYS);
  EXPECT_EQ(record.days, -2);
}

TEST_F(DateRequests, KeywordConflicts) {
  constexpr int kConflict = ZARDATE_KEYWORD_CONFLICT;
  const int cases[][3] = {{9999999, 9999999, 0},
                          {100001, 199365, 0},
                          {9990000, 9990005, 0},
                          {9999010, 9999010, 0},
                          {9988005, 0, 0},
                          {9999010, 9999020, kConflict},
                          {9988005, 9988005, kConflict},
                          {100001, 9999999, kConflict},
                          {5, 0, ZARDATE_INVALID_TO_DATE},
                          {0, 5, ZARDATE_INVALID_FROM_DATE}};
  for (const auto& [to, from, expected] : cases) {
    record.to.date = to;
    EXPECT_EQ(ask(ZARDATE_KWD_CONFLICT, from), expected) << to << ' ' << from;
  }
}

TEST_F(DateRequests, TextIsReadWithItsType) {
  EXPECT_EQ(ask(ZARDATE_FROM_EXTERNAL, "9999/999"), 0);
  EXPECT_EQ(record.type, ZARDATE_TYPE_KEYWORD_AS_DATE);
  EXPECT_EQ(ask(ZARDATE_FROM_EXTERNAL, "soon"), ZARDATE_UNSUPPORTED_FORMAT);
  EXPECT_EQ(ask(ZARDATE_RETURN_TYPE), 0);
  EXPECT_EQ(record.type, ZARDATE_TYPE_PERMANENT);

  record.days = 30;
  EXPECT_EQ(ask(ZARDATE_SET_KEYWORD), ZARDATE_UNSUPPORTED_FORMAT);
  record.pattern = "RETPD/";
  EXPECT_EQ(ask(ZARDATE_SET_KEYWORD), 0);
  EXPECT_EQ(record.to.date, 9992030);
  EXPECT_EQ(record.type, ZARDATE_TYPE_RETPD);

  EXPECT_EQ(ask(ZARDATE_EXT_TIME_LONG, "99:59:59.99"), 0);
  EXPECT_EQ(ask(ZARDATE_EXT_TIME, "25:00"), ZARDATE_INVALID_TIME);
  EXPECT_EQ(record.time, 35999999);
}

TEST_F(DateRequests, TextInAGivenPattern) {
  EXPECT_EQ(ask(ZARDATE_TO_EXTERNAL, 9988005), 0);
  EXPECT_STREQ(record.to.text, "USER/005   ");
  EXPECT_EQ(record.type, 0);
  EXPECT_EQ(ask(ZARDATE_TO_EXTERNAL, 100032), ZARDATE_UNSUPPORTED_FORMAT);
  EXPECT_STREQ(record.to.text, "**INVALID**");
  record.pattern = "DD.MM.YYYY";
  EXPECT_EQ(ask(ZARDATE_TO_EXTERNAL, 100032), 0);
  EXPECT_STREQ(record.to.text, "01.02.2000 ");
  EXPECT_EQ(record.type, ZARDATE_TYPE_DATE);
  EXPECT_EQ(ask(ZARDATE_SET_FORMAT), 0);
  record.pattern = "DEFAULT";
  EXPECT_EQ(ask(ZARDATE_TO_EXTERNAL, 100032), 0);
  EXPECT_STREQ(record.to.text, "01-FEB-2000");
}

TEST_F(DateRequests, Exploded) {
  const dt_exploded& block = record.to.exploded;
  EXPECT_EQ(ask(ZARDATE_TO_EXPLODED, 100060), 0);
  EXPECT_EQ(std::string(record.to.text, 32), "YYYY/DDD  YYYY/DTUESDAY   TUE3W1");
  EXPECT_EQ(block.date, 100060);
  EXPECT_STREQ(record.to.text + offsetof(dt_exploded, month), "FEBRUARY  FEB02292000060");
  EXPECT_EQ(ask(ZARDATE_TO_EXPLODED, 101007), 0);
  EXPECT_EQ(std::string(record.to.text, 32), "DD-MMM-YYYDD-MMMSUNDAY    SUN1E0");
  EXPECT_EQ(ask(ZARDATE_TO_EXPLODED, 9999999), ZARDATE_INVALID_FROM_DATE);
}

TEST_F(DateRequests, TapeLabelForm) {
  for (const auto& [date, text] : {std::pair{99001, " 99001"}, {105032, "005032"}}) {
    EXPECT_EQ(ask(ZARDATE_TO_HDR1, date), 0);
    EXPECT_STREQ(record.to.text, text);
    EXPECT_EQ(ask(ZARDATE_FROM_HDR1, text), 0);
    EXPECT_EQ(record.to.date, date);
  }
  for (const char* text : {"105032", " 59001", "005366", "099999999999", ""}) {
    EXPECT_EQ(ask(ZARDATE_FROM_HDR1, text), ZARDATE_INVALID_TO_DATE) << text;
  }
  EXPECT_EQ(ask(ZARDATE_TO_HDR1, 0), ZARDATE_INVALID_FROM_DATE);
}

TEST_F(DateRequests, JobFileForm) {
  EXPECT_EQ(ask(ZARDATE_TO_JFCB, 105032), 0);
  EXPECT_EQ(record.to.word, 6881312);
  EXPECT_EQ(ask(ZARDATE_TO_JFCB, 9988005), 0);
  EXPECT_EQ(record.to.word, 5767173);
  EXPECT_EQ(ask(ZARDATE_FROM_JFCB, 5767173), 0);
  EXPECT_EQ(record.to.date, 88005);
  EXPECT_EQ(ask(ZARDATE_FROM_JFCB, 100 * 65536 + 1005), ZARDATE_INVALID_TO_DATE);
  record.pattern = "KEY";
  EXPECT_EQ(ask(ZARDATE_FROM_JFCB, 5767173), 0);
  EXPECT_EQ(record.to.date, 9988005);
  EXPECT_EQ(record.type, ZARDATE_TYPE_USER);
}

}  // namespace
}  // namespace zar::test
