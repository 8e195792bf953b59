#include "tests/db/catalogue.h"
#include "tests/support/terminal.h"
#include "zar/zargpa.h"

namespace zar::test {
namespace {

using SqlTrace = Catalogue;

TEST_F(SqlTrace, TheVariableAloneTracesCallsAndStatements) {
  setenv("QX_ZARDBDSQL", site.path("trace").c_str(), 1);
  SetUp();
  VS_local set{};
  zargpa(handle, &fb, _ZAMGPA_GET, ZARGPA_VOLSET, ZARGPA_BY_KEY, ZARGPA_KEY_FSTVOL, "A1", &set,
         ZARGPA_SINGLE_FETCH);
  zardb(handle, &fb, _ZAMDB_COMMIT);
  const std::string trace = site.read("trace");
  for (const std::string& line :
       {formatted("ZARGPA: db_handle_p = %zX\n", reinterpret_cast<size_t>(*handle)),
        std::string("ZARDB: cur_hndl_p->calling_pgm = ZARGPA  \n"),
        std::string("SELECT * FROM qx_zar.zar_volset WHERE fstvol = 'A1';\n\n"),
        std::string("ZARDB_SQLLINK: func=16 rc=-2"),
        std::string("\nZARGPA_GETNXT_VOLSET: before ZAMDB_CLOSE_CURSOR\n"),
        std::string("ZARDB: cur_hndl_p->calling_pgm = TEST    \n")}) {
    EXPECT_THAT(trace, HasSubstr(line));
  }
}

TEST_F(SqlTrace, AFetchShowsWhereAVarcharsTextGoes) {
  ASSERT_EQ(db.add(blank_record<VS_local>()), ZAR_SUCCESS);
  setenv("QX_ZARDBDSQL", site.path("trace").c_str(), 1);
  zardb(handle, &fb, _ZAMDB_DISPSQL, "C");
  char node[sizeof VS_local::aunode];
  varchar variable{0, node};
  void* cursor = nullptr;
  zardb(handle, &fb, _ZAMDB_OPEN_CURSOR, &cursor, _ZAMDB_SELECT, "aunode", _ZAMDB_FROM,
        "qx_zar.zar_volset", _ZAMDB_END);
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_FETCH, &cursor, _ZAMDB_HOST_VAR, &variable, _ZAMDB_END),
            ZAR_SUCCESS);
  EXPECT_THAT(site.read("trace"),
              HasSubstr(formatted("varchar_p->data_p = %zX\n", reinterpret_cast<size_t>(node))));
}

TEST_F(SqlTrace, DisplayOnlyShowsStatementsInLinesOf78AndRunsNone) {
  setenv("QX_ZARDBDSQL", site.path("trace").c_str(), 1);
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_DISPSQL, "D"), ZAR_SUCCESS);
  const std::string head = "DELETE FROM qx_zar.zar_free WHERE ";
  const std::string condition = padded("slot = 1", 77 - head.size());
  EXPECT_EQ(insert_slot(1), ZAR_SUCCESS);
  EXPECT_EQ(db.remove(kFree, condition), ZAR_SUCCESS);
  EXPECT_EQ(db.remove(kFree, condition + " "), ZAR_SUCCESS);
  EXPECT_EQ(zardb(handle, &fb, _ZAMDB_FETCH), ZAR_SUCCESS);
  zardb(handle, &fb, _ZAMDB_DISPSQL, "N");
  zardb(handle, &fb, _ZAMDB_COMMIT);
  EXPECT_EQ(site.read("trace"), "INSERT INTO qx_zar.zar_free VALUES (1, 1);\n\n" + head +
                                    condition + ";\n" + head + condition + " \n;\n\n");
  EXPECT_THAT(stored_slots(), IsEmpty());
}

TEST_F(SqlTrace, AWalkInDisplayOnlyModeEnds) {
  setenv("QX_ZARDBDSQL", site.path("trace").c_str(), 1);
  ASSERT_EQ(zardb(handle, &fb, _ZAMDB_DISPSQL, "D"), ZAR_SUCCESS);
  EXPECT_EQ(db.for_each_row({.from = kFree}, {}, [] { return ZAR_FATAL; }), ZAR_SUCCESS);
}

// Without a file the statements run, unless the mode said to display them only.
TEST_F(SqlTrace, WithoutAFileTheModeStaysOffButDisplayOnlyStays) {
  const std::tuple<const char*, int32_t, std::vector<std::string>> cases[] = {
      {"Y", 1, {"1"}}, {"B", 2, {"1", "2"}}, {"D", 3, {"1", "2"}}};
  for (const auto& [mode, slot, stored] : cases) {
    const Terminal terminal;
    EXPECT_EQ(zardb(handle, &fb, _ZAMDB_DISPSQL, mode), ZAR_SUCCESS);
    EXPECT_THAT(terminal.err(), HasSubstr("PLEASE point the QX_ZARDBDSQL logical")) << mode;
    EXPECT_EQ(db.transact([&] { return insert_slot(slot); }), ZAR_SUCCESS) << mode;
    zardb(handle, &fb, _ZAMDB_DISPSQL, "N");
    EXPECT_EQ(stored_slots(), stored) << mode;
  }
}

}  // namespace
}  // namespace zar::test
