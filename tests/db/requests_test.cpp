#include "db/packed_decimal.h"
#include "tests/db/catalogue.h"
#include "tests/support/client_faults.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

using Requests = Catalogue;

TEST_F(Requests, ItemsBecomeTheseStatements) {
  std::vector<std::string> sent;
  const WrappedClient client([&](const ClientCall& call) {
    if (call.function == SQL_EXECUTE) sent.emplace_back(call.statement);
    return call.forward();
  });
  const int16_t two = 2;
  char user[] = "JO  ";
  const varchar with_blanks{4, user};
  uint8_t packed[] = {0x12, 0x34, 0x5D};
  const decdesc decimal{5, 2, packed};
  void* cursor = nullptr;

  zardb(handle, &fb, _ZAMDB_OPEN_CURSOR, &cursor, _ZAMDB_SELECT, "fstvol", _ZAMDB_FROM,
        "qx_zar.zar_vol", _ZAMDB_WHERE, "volser = 'A1'", _ZAMDB_GROUP_BY, "fstvol", _ZAMDB_HAVING,
        "COUNT(*) > 1", _ZAMDB_ORDER_BY, "fstvol", _ZAMDB_END);
  zardb(handle, &fb, _ZAMDB_UPDATE, "qx_zar.zar_vol", _ZAMDB_COLUMN, "volseq", _ZAMDB_SHORT, &two,
        _ZAMDB_COLUMN, "vendor", _ZAMDB_CHAR, 3, "O'NEIL", _ZAMDB_COLUMN, "auuserid",
        _ZAMDB_VARCHAR, &with_blanks, _ZAMDB_WHERE, "volser = 'A1'", _ZAMDB_END);
  zardb(handle, &fb, _ZAMDB_INSERT_INTO, kFree, _ZAMDB_DECIMAL, &decimal, _ZAMDB_TEXT, 3, "1+2x",
        _ZAMDB_END);
  zardb(handle, &fb, _ZAMDB_DELETE_FROM, kFree, _ZAMDB_WHERE, "vault = 3");
  zardb(handle, &fb, _ZAMDB_BEGIN, ZARDB_MULTI_TRANSIENT);
  EXPECT_THAT(sent, ElementsAre("SELECT fstvol FROM qx_zar.zar_vol WHERE volser = 'A1' GROUP BY "
                                "fstvol HAVING COUNT(*) > 1 ORDER BY fstvol;",
                                "UPDATE qx_zar.zar_vol SET volseq = 2, vendor = 'O''N', auuserid = "
                                "'JO  ' WHERE volser = 'A1';",
                                "INSERT INTO qx_zar.zar_free VALUES (-123.45, 1+2);",
                                "DELETE FROM qx_zar.zar_free WHERE vault = 3;",
                                "BEGIN WORK MULTI TRANSIENT;"));
}

TEST(PackedDecimal, KeepsEveryDigitAndRefusesWhatIsNotOne) {
  struct {
    uint8_t precision, scale, bytes[3];
    std::optional<std::string> text;
  } cases[] = {{5, 0, {0x00, 0x04, 0x2F}, "00042"}, {3, 3, {0x12, 0x3B}, "-.123"},
               {3, 0, {0x12, 0x39}, std::nullopt},  {4, 0, {0x12, 0x34, 0xC0}, std::nullopt},
               {3, 4, {0x12, 0x3C}, std::nullopt},  {3, 0, {0x1A, 0x3C}, std::nullopt}};
  for (auto& c : cases) EXPECT_EQ(zardb_ptoa({c.precision, c.scale, c.bytes}), c.text);
}

TEST_F(Requests, FetchFillsEachKindOfVariable) {
  void* cursor = nullptr;
  char volser[17] = "................";
  char user[32];
  varchar user_name{0, user};
  int16_t volseq = 0;
  int32_t blkcnt = 0;
  int32_t extra = 77;
  site.sql("INSERT INTO zar_vol (volser, auuserid, volseq, blkcnt) VALUES ('A1', 'JO', -3, 70000)");
  zardb(handle, &fb, _ZAMDB_OPEN_CURSOR, &cursor, _ZAMDB_SELECT, "volser,auuserid,volseq,blkcnt",
        _ZAMDB_FROM, "qx_zar.zar_vol", _ZAMDB_END);
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_FETCH, &cursor, _ZAMDB_HOST_VAR, volser, _ZAMDB_HOST_VAR,
                  &user_name, _ZAMDB_HOST_VAR, &volseq, _ZAMDB_HOST_VAR, &blkcnt, _ZAMDB_HOST_VAR,
                  &extra, _ZAMDB_END),
            ZAR_SUCCESS);
  EXPECT_EQ(volser, padded("A1", 16));
  EXPECT_EQ(std::string(user, user_name.len), "JO");
  EXPECT_EQ(std::tuple(volseq, blkcnt, extra), std::tuple(-3, 70000, 77));

  // A typed variable is never overrun or wrapped.
  EXPECT_EQ(db.select_one({.select = "blkcnt", .from = "qx_zar.zar_vol"}, {volseq}), ZAR_FATAL);
  EXPECT_EQ(fb.fdbk, ZAR_DB_UNSUPPORTED_TYPE);
}

TEST_F(Requests, MatchingNothingIsToldApartFromBeingRefused) {
  for (const int slot : {1, 2}) insert_slot(slot);
  int rows = -1;
  EXPECT_EQ(db.update(kFree, {{"vault", 1}}, "slot = 9", &rows), ZAR_WARNING);
  EXPECT_TRUE(db.touched_no_row());
  zardb(handle, &fb, _ZAMDB_DELETE_FROM, kFree, _ZAMDB_ROWS, &rows, _ZAMDB_WHERE, "slot = 9");
  EXPECT_EQ(outcome(), is(ZAR_WARNING, ZAR_DB_NO_ROW_TOUCHED));
  EXPECT_EQ(rows, -1);

  EXPECT_EQ(db.even_if_none(db.update(kFree, {{"slot", 2}}, "slot = 1")), ZAR_ERROR);
  EXPECT_EQ(fb.fdbk, ZAR_DB_DUPLICATE_KEY);
  EXPECT_THAT(text(), HasSubstr("duplicate key"));

  zardb(handle, &fb, _ZAMDB_DELETE_FROM, kFree, _ZAMDB_ROWS, &rows, _ZAMDB_WHERE, "vault = 1");
  EXPECT_EQ(rows, 2);
}

TEST_F(Requests, MalformedCallsAreRefused) {
  const Terminal terminal;
  void* none = nullptr;
  void* cursor = nullptr;
  void* stale = &fb;
  ASSERT_EQ(open_slots(&cursor), ZAR_SUCCESS);
  const std::string too_long = "slot = 1" + std::string(65536, ' ') + "and slot = 2";
  const auto refused = [&](Status status) { return is(status, fb.fdbk); };

  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_COLUMN)), is(ZAR_FATAL, ZAR_DB_UNKNOWN_REQUEST));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_OPEN_CURSOR, &none, _ZAMDB_FROM)),
            is(ZAR_FATAL, ZAR_DB_QUERY_WITHOUT_SELECT));
  EXPECT_EQ(
      refused(zardb(handle, &fb, _ZAMDB_OPEN_CURSOR, &none, _ZAMDB_SELECT, "*", _ZAMDB_COLUMN)),
      is(ZAR_FATAL, ZAR_DB_UNKNOWN_QUERY_ITEM));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_UPDATE, kFree, _ZAMDB_HAVING)),
            is(ZAR_FATAL, ZAR_DB_UNKNOWN_CHANGE_ITEM));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_FETCH, &cursor, _ZAMDB_END)),
            is(ZAR_FATAL, ZAR_DB_FETCH_WITHOUT_VARIABLE));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_CLOSE_CURSOR, &stale)),
            is(ZAR_FATAL, ZAR_DB_NO_CURSOR));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_CLOSE, "zardb")), is(ZAR_FATAL, ZAR_DB_WRONG_NAME));
  EXPECT_EQ(terminal.err(), "");

  EXPECT_EQ(zardb(handle, nullptr, _ZAMDB_COMMIT), ZARDB_NO_FEEDBACK);
  EXPECT_EQ(refused(zardb(&none, &fb, _ZAMDB_COMMIT)), is(ZAR_SEVERE, ZAR_DB_INVALID_HANDLE));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_BEGIN, 5)),
            is(ZAR_SEVERE, ZAR_DB_INVALID_TRANSACTION_MODE));
  EXPECT_EQ(refused(zardb(handle, &fb, _ZAMDB_FETCH, &cursor, _ZAMDB_HOST_VAR, none)),
            is(ZAR_SEVERE, ZAR_DB_NULL_VARIABLE));
  EXPECT_EQ(refused(db.remove(kFree, too_long)), is(ZAR_SEVERE, ZAR_DB_STATEMENT_TOO_LONG));
  EXPECT_EQ(std::ranges::count(terminal.err(), '\n'), 5);
}

TEST_F(Requests, HandlesOfOneNameShareAConnectionAndItsHundredCursors) {
  Connection other;
  ASSERT_EQ(other.open(fb, "ZARDB", "OTHER"), ZAR_SUCCESS);
  handle = other.handle_pp();
  ASSERT_EQ(insert_slot(1), ZAR_SUCCESS);
  void* cursor = nullptr;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(open_slots(&cursor), ZAR_SUCCESS);
  int32_t rows = 0;
  EXPECT_EQ(db.count(kFree, "", rows), ZAR_FATAL);
  EXPECT_EQ(fb.fdbk, ZAR_DB_NO_FREE_CURSOR);

  ASSERT_EQ(other.close(fb), ZAR_SUCCESS);
  EXPECT_EQ(db.count(kFree, "", rows), ZAR_SUCCESS);
  EXPECT_EQ(rows, 1);
  ASSERT_EQ(connection.close(fb), ZAR_SUCCESS);
  EXPECT_EQ(api_statics_p, nullptr);
  EXPECT_THAT(stored_slots(), IsEmpty());
}

}  // namespace
}  // namespace zar::test
