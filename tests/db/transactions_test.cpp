#include <unistd.h>

#include <numeric>

#include "tests/db/catalogue.h"
#include "tests/support/client_faults.h"
#include "tests/support/process.h"

namespace zar::test {
namespace {

using Transactions = Catalogue;

TEST_F(Transactions, ACursorDeliversItsCountedRowsWhateverItsConnectionDoes) {
  std::vector<int32_t> expected(40);
  std::iota(expected.begin(), expected.end(), 1);
  for (const int32_t slot : expected) insert_slot(slot);
  void* cursor = nullptr;
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_COMMIT), ZAR_SUCCESS);
  ASSERT_EQ(open_slots(&cursor), ZAR_SUCCESS);

  std::vector<int32_t> seen;
  for (int32_t slot = 0;
       ok(zardb(handle, &fb, _ZAMDB_FETCH, &cursor, _ZAMDB_HOST_VAR, &slot, _ZAMDB_END));) {
    seen.push_back(slot);
    ASSERT_EQ(zardb(handle, &fb, _ZAMDB_BEGIN, ZARDB_MULTI), ZAR_SUCCESS);
    ASSERT_EQ(db.even_if_none(db.update(kFree, {{"slot", slot + 100}}, equals("slot", slot))),
              ZAR_SUCCESS);
    ASSERT_EQ(db.even_if_none(db.remove(kFree, equals("slot", slot + 1))), ZAR_SUCCESS);
    ASSERT_EQ(zardb(handle, &fb, slot % 3 ? _ZAMDB_COMMIT : _ZAMDB_ROLLBACK), ZAR_SUCCESS);
  }
  EXPECT_EQ(outcome(), is(ZAR_ERROR, ZAR_DB_NO_ROW));
  EXPECT_EQ(seen, expected);
}

TEST_F(Transactions, AFailedStepOrCommitUndoesTheWorkAndKeepsItsMessage) {
  const auto twice = [&] {
    ZAR_TRY(db.insert(kFree, {1, 1}));
    return db.insert(kFree, {1, 1});
  };
  EXPECT_EQ(db.transact(twice), ZAR_ERROR);
  EXPECT_EQ(fb.fdbk, ZAR_DB_DUPLICATE_KEY);
  {
    const WrappedClient client(refusing("COMMIT"));
    EXPECT_EQ(db.transact([&] { return db.insert(kFree, {2, 1}); }), ZAR_FATAL);
    EXPECT_EQ(text(), ClientCall::kFaultText);
  }
  EXPECT_EQ(db.transact([&] { return db.insert(kFree, {3, 1}); }), ZAR_SUCCESS);
  EXPECT_THAT(stored_slots(), ElementsAre("3"));
}

TEST_F(Transactions, AWriterWaitsForAnotherProcess) {
  ASSERT_EQ(connection.close(fb), ZAR_SUCCESS);
  Process first([&] {
    return !ok(connection.open(fb, "ZARDB", "FIRST")) || !ok(db.transact([&] {
      site.write("locked", "yes");
      usleep(300'000);
      return insert_slot(1);
    }));
  });
  ASSERT_TRUE(eventually([&] { return !site.read("locked").empty(); }));

  SetUp();
  int32_t rows = 0;
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_BEGIN, ZARDB_MULTI), ZAR_SUCCESS) << text();
  ASSERT_EQ(db.count(kFree, "", rows), ZAR_SUCCESS);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(first.wait(), 0);
}

}  // namespace
}  // namespace zar::test
