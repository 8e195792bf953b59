#include <sys/resource.h>

#include <csignal>

#include "support/installation.h"
#include "tests/db/catalogue.h"
#include "tests/support/client_faults.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

using Errors = Catalogue;

// No file of this process can grow beyond `bytes` while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST_F(Errors, ADiskWithoutRoomIsNamedAndLosesNothingThatWasCommitted) {
  size_t committed = 0;
  {
    const FileSizeLimit limit(256 * 1024);
    while (committed < 10'000 && ok(db.transact([&] { return insert_slot(int32_t(committed)); }))) {
      ++committed;
    }
  }
  EXPECT_EQ(outcome(), is(ZAR_FATAL, ZAR_DB_FAILED_WITH_TEXT));
  EXPECT_THAT(text(), HasSubstr("disk"));
  EXPECT_EQ(stored_slots().size(), committed);
}

TEST_F(Errors, ADamagedFileIsNamed) {
  const std::string page = site.sql("SELECT rootpage FROM sqlite_schema WHERE name = 'zar_vol'")[0];
  const size_t page_size = std::stoul(site.sql("PRAGMA page_size")[0]);
  ASSERT_EQ(connection.close(fb), ZAR_SUCCESS);
  std::string bytes = site.read("tape/data/zardb.sqlite");
  site.write("tape/data/zardb.sqlite",
             bytes.replace((std::stoul(page) - 1) * page_size, 8, "garbage!"));
  SetUp();
  VL_local volume{};
  EXPECT_EQ(db.get(volume, ""), ZAR_FATAL);
  EXPECT_THAT(text(), HasSubstr("malformed"));

  ASSERT_EQ(connection.close(fb), ZAR_SUCCESS);
  site.write("tape/data/zardb.sqlite", std::string(8192, 'x'));
  EXPECT_EQ(connection.open(fb, "ZARDB", "TEST"), ZAR_FATAL);
  EXPECT_THAT(text(), HasSubstr("not a database"));
}

TEST_F(Errors, AMissingRootIsNamedAndLeavesAHandleThatOnlyCloses) {
  const Terminal terminal;
  setenv(kRootVariable, site.path("mistyped").c_str(), 1);
  void* failed = nullptr;
  zardb(&failed, &fb, _ZAMDB_OPEN, "zardb", "TEST");
  EXPECT_EQ(outcome(), is(ZAR_FATAL, ZAR_DB_CONNECT_REFUSED));
  EXPECT_THAT(text(), HasSubstr("directory"));
  EXPECT_EQ(zardb(&failed, &fb, _ZAMDB_COMMIT), ZAR_SEVERE);
  EXPECT_EQ(zardb(&failed, &fb, _ZAMDB_CLOSE, "zardb"), ZAR_SUCCESS);
  EXPECT_EQ(failed, nullptr);
  EXPECT_FALSE(std::filesystem::exists(site.path("mistyped")));
}

TEST_F(Errors, ARefusedDisconnectCanBeTriedAgain) {
  {
    const WrappedClient client([](const ClientCall& call) { return call.refuse(-42); });
    EXPECT_EQ(connection.close(fb), ZAR_FATAL);
    EXPECT_THAT(text(), HasSubstr("-42"));
  }
  EXPECT_EQ(insert_slot(1), ZAR_SUCCESS);
  EXPECT_EQ(connection.close(fb), ZAR_SUCCESS);
  EXPECT_EQ(api_statics_p, nullptr);
}

TEST_F(Errors, AnotherClientsAnswersAreMapped) {
  const struct {
    int result;
    int32_t number;
    Status status;
    MessageCode code;
    const char* shows;
  } cases[] = {
      {SQL_WARNING, 0, ZAR_WARNING, ZAR_DB_CLIENT_WARNING, "warning"},
      {-4, 0, ZAR_SEVERE, ZAR_DB_CLIENT_4, "-4"},
      {-7, 55, ZAR_FATAL, ZAR_DB_CLIENT_FAILED, "55"},
      {SQL_REFUSED, 100001, ZAR_ERROR, ZAR_DB_ERROR_400080, "100001"},
      {SQL_REFUSED, -100500, ZAR_FATAL, ZAR_DB_STATEMENT_FAILED, "-100500"},
      {SQL_REFUSED, -500001, ZAR_SEVERE, ZAR_DB_CONNECTION_LOST, "ZARDB"},
      {SQL_REFUSED, -500020, ZAR_SEVERE, ZAR_DB_ABORTED_WITH_TEXT, "100%s own words"},
      {SQL_REFUSED, 4, ZAR_ERROR, ZAR_DB_TRANSACTION_ABORTED, "error 4"},
      {SQL_REFUSED, -700006, ZAR_SEVERE, ZAR_DB_INTERNAL_ERROR, "-700006"},
      {SQL_REFUSED, -123, ZAR_FATAL, MessageCode(-123), "100%s own words"},
  };
  for (const auto& c : cases) {
    const Terminal terminal;
    const WrappedClient client([&](const ClientCall& call) {
      call.refuse(c.number, "100%s own words");
      return c.result;
    });
    insert_slot(1);
    EXPECT_EQ(outcome(), is(c.status, c.code)) << c.shows;
    EXPECT_THAT(text(), HasSubstr(c.shows));
    const bool shown = c.status == ZAR_SEVERE && c.code != ZAR_DB_CONNECTION_LOST;
    EXPECT_EQ(terminal.err(), shown ? padded(text(), 78) + "\n" : "");
  }
  EXPECT_THAT(site.message_log(), HasSubstr("The connection to database ZARDB has ended"));
}

}  // namespace
}  // namespace zar::test
