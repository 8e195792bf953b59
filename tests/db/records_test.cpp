#include <cstring>

#include "db/keys.h"
#include "tests/db/catalogue.h"
#include "zar/zargpa.h"

namespace zar::test {
namespace {

template <class Record>
Record blank_record() {
  Record record;
  std::memset(&record, ' ', sizeof record);
  return record;
}

// Every column differs from its neighbours and fills its width, so a slip of one place shows.
template <class Record>
Record patterned_record(int seed) {
  auto record = blank_record<Record>();
  for (const Column& column : table_of(record).columns) {
    ++seed;
    if (column.is_text()) {
      column.set_text(&record,
                      std::to_string(seed % 10) + "';" + std::string(255, char('A' + seed % 26)));
    } else {
      column.set_number(&record, seed * (column.width == 2 ? -301 : 10'000'019));
    }
  }
  return record;
}

template <class Record>
std::string named_bytes(const Record& record) {
  return {reinterpret_cast<const char*>(&record), offsetof(Record, spare_int)};
}

class Records : public Catalogue {
 protected:
  template <class Record>
  void expect_round_trip(zargpa_table table, zargpa_key key, size_t key_offset) {
    const auto key_of = [&](const Record& r) {
      return reinterpret_cast<const char*>(&r) + key_offset;
    };
    const auto expect_stored = [&](const Record& expected) {
      auto read = blank_record<Record>();
      ASSERT_EQ(zargpa(handle, &fb, _ZAMGPA_GET, table, ZARGPA_BY_KEY, key, key_of(expected), &read,
                       ZARGPA_SINGLE_FETCH),
                ZAR_SUCCESS)
          << text();
      EXPECT_EQ(named_bytes(read), named_bytes(expected));
    };

    const auto first = patterned_record<Record>(0);
    const auto second = patterned_record<Record>(7);
    ASSERT_EQ(zargpa(handle, &fb, _ZAMGPA_ADD, table, &first), ZAR_SUCCESS) << text();
    expect_stored(first);
    ASSERT_EQ(zargpa(handle, &fb, _ZAMGPA_PUT, table, ZARGPA_BY_KEY, key, key_of(first), &second),
              ZAR_SUCCESS);
    expect_stored(second);
    ASSERT_EQ(db.remove(table_of(first).name, "1 = 1"), ZAR_SUCCESS);
  }

  void add_volume(std::string_view volser, std::string_view user = "OPER") {
    auto added = blank_record<VL_local>();
    assign_padded(added.volser, volser);
    assign_padded(added.auuserid, user);
    ASSERT_EQ(zargpa_add_volume(handle, &fb, &added), ZAR_SUCCESS) << text();
  }

  VL_local volume = blank_record<VL_local>();
  void* cursor = nullptr;
};

TEST_F(Records, ComeBackByteForByteUnderEveryKey) {
  expect_round_trip<VS_local>(ZARGPA_VOLSET, ZARGPA_KEY_FSTVOL, offsetof(VS_local, fstvol));
  expect_round_trip<VL_local>(ZARGPA_VOLUME, ZARGPA_KEY_VOLSER, offsetof(VL_local, volser));
  expect_round_trip<VL_local>(ZARGPA_VOLUME, ZARGPA_KEY_VOLSEQ, offsetof(VL_local, fstvol));
  expect_round_trip<FL_local>(ZARGPA_FILE, ZARGPA_KEY_FILSEQ, offsetof(FL_local, fstvol));

  auto file = patterned_record<FL_local>(0);
  ASSERT_EQ(db.add(file), ZAR_SUCCESS);
  const std::string key = std::string(terminated(file.cuserid)).append(terminated(file.filename));
  EXPECT_EQ(zargpa(handle, &fb, _ZAMGPA_GET, ZARGPA_FILE, ZARGPA_BY_KEY, ZARGPA_KEY_FILENAME,
                   key.c_str(), &file, ZARGPA_SINGLE_FETCH),
            ZAR_SUCCESS);
}

TEST_F(Records, VarcharStopsAtItsFirstBlankAndFillsTheSpareColumns) {
  add_volume("A1", "JO SMITH");
  ASSERT_EQ(db.get(volume, by_volser("A1")), ZAR_SUCCESS);
  EXPECT_EQ(terminated(volume.auuserid), padded("JO", 32));
  EXPECT_EQ(volume.spare_int[0], 0);
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_COMMIT), ZAR_SUCCESS);
  EXPECT_THAT(site.sql("SELECT * FROM zar_vol"),
              ElementsAre(testing::EndsWith("|JO||0|0|0|0|0|0|0|JO|JO|JO|JO")));
}

TEST_F(Records, AKeptCursorWalksTheRowsAndClosesItselfAtTheEnd) {
  for (const char* volser : {"A1", "A2", "B1"}) add_volume(volser);
  std::vector<std::string> seen;
  for (int32_t status = zargpa(handle, &fb, _ZAMGPA_GET, ZARGPA_VOLUME, ZARGPA_BY_WHERE,
                               "volser LIKE 'A%'", &volume, ZARGPA_KEEP_CURSOR, &cursor);
       ok(status);
       status = zargpa(handle, &fb, _ZAMGPA_GET_NEXT, ZARGPA_VOLUME, &cursor, &volume)) {
    seen.emplace_back(trimmed(volume.volser));
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAre("A1", "A2"));
  EXPECT_EQ(outcome(), is(ZAR_ERROR, ZAR_DB_NO_ROW));
  EXPECT_EQ(cursor, nullptr);
  zargpa_getnxt_volume(handle, &fb, &volume, &cursor);
  EXPECT_EQ(outcome(), is(ZAR_FATAL, ZAR_DB_NO_CURSOR));
}

TEST_F(Records, FailedReadsDoNotUseUpTheCursors) {
  add_volume("A1");
  for (int i = 0; i < 150; ++i) {
    zargpa(handle, &fb, _ZAMGPA_GET, ZARGPA_VOLUME, ZARGPA_BY_WHERE, i % 2 ? "" : "no_such = 1",
           &volume, ZARGPA_SINGLE_FETCH);
    ASSERT_EQ(outcome(), is(ZAR_FATAL, ZAR_DB_FAILED_WITH_TEXT));
  }
  EXPECT_EQ(db.get(volume, by_volser("A1")), ZAR_SUCCESS);
}

TEST_F(Records, AnUnknownRequestTableOrKeyChangesNothing) {
  add_volume("A1");
  fb = {1, 2, {}};
  EXPECT_EQ(zargpa(handle, &fb, 5), ZAR_FATAL);
  EXPECT_EQ(zargpa(handle, &fb, _ZAMGPA_ADD, 4, &volume), ZAR_FATAL);
  EXPECT_EQ(zargpa(handle, &fb, _ZAMGPA_PUT, ZARGPA_VOLUME, ZARGPA_BY_KEY, ZARGPA_KEY_FSTVOL, "",
                   &volume),
            ZAR_FATAL);
  EXPECT_EQ(outcome(), is(1, 2));
  EXPECT_EQ(db.get(volume, by_volser("A1")), ZAR_SUCCESS);
}

TEST_F(Records, WithoutAFeedbackAreaNothingIsSent) {
  volume = blank_record<VL_local>();
  EXPECT_EQ(zargpa(handle, nullptr, _ZAMGPA_ADD, ZARGPA_VOLUME, &volume), ZARDB_NO_FEEDBACK);
  EXPECT_EQ(zargpa_add_volume(handle, nullptr, &volume), ZARDB_NO_FEEDBACK);
  EXPECT_EQ(db.get(volume, "1 = 1"), ZAR_ERROR);
}

TEST_F(Records, MessageTakesOneArgument) {
  const int16_t request = -7;
  fb.fdbk = ZAR_DB_UNKNOWN_REQUEST;
  zargpa_callmsg(&fb, &request, 'S');
  EXPECT_EQ(text(), "Database request -7 does not exist");
}

}  // namespace
}  // namespace zar::test
