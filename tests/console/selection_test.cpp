#include <gmock/gmock.h>

#include <filesystem>

#include "console/connection.h"
#include "qx/common.h"
#include "tests/support/client_faults.h"
#include "tests/support/console_request.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "tests/support/wrap.h"
#include "zar/console.h"

namespace {

int date_format_lookups = 0;

}  // namespace

const char* QXgetenv(const char* name) {
  if (std::string_view(name) == "QXR_DATEFMT") ++date_format_lookups;
  return REAL_CALL(QXgetenv)(name);
}

namespace zar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Selection : public testing::Test {
 protected:
  Selection() {
    TABLE_Init();
    add<VS_local>({{"fstvol", "AB0001"},
                   {"lbltype", "2"},
                   {"ldate", "124060"},
                   {"autime", "100"},
                   {"luserid", "ANN"},
                   {"aunode", "north"}});
    add<VS_local>({{"fstvol", "AB0002"}, {"lbltype", "6"}});
    add<VL_local>({{"volser", "AB0002"}, {"fstvol", "AB0002"}, {"vendor", "A,\"B\""}});
    add<VL_local>({{"volser", "AB0001"},
                   {"fstvol", "AB0001"},
                   {"blkcnt", "2147483647"},
                   {"media", "38"},
                   {"bthdate", "124001"},
                   {"aunode", "south"}});
    add<VL_local>({{"volser", "LONE01"}});
  }
  ~Selection() override { CloseZardb(); }

  template <class Record>
  static void add(const std::vector<Typed>& fields) {
    Record record{};
    for (const Typed& field : fields) {
      const Column& column = table_of(record)[field.name];
      if (column.is_text()) {
        column.set_text(&record, field.value);
      } else {
        column.set_number(&record, leading_number(field.value));
      }
    }
    const Database db = shared_database().value();
    ASSERT_EQ(db.transact([&] { return db.add(record); }), ZAR_SUCCESS);
  }

  int answer(int (*select)(KPDDAT*), const std::vector<Typed>& columns) {
    request = console_request("SELECT", "", columns);
    return select(request.get());
  }

  int write_to(const std::string& path, int (*select)(KPDDAT*), const std::vector<Typed>& columns) {
    request = console_request("SELECT", "", columns);
    request->outhandle = std::fopen(path.c_str(), "w");
    const int result = select(request.get());
    written = site.read("rows");
    std::fclose(request->outhandle);
    return result;
  }

  int write(int (*select)(KPDDAT*), const std::vector<Typed>& columns = {}) {
    return write_to(site.path("rows"), select, columns);
  }

  // One field of each record that was written, the header's too. It must come before any comma.
  std::vector<std::string> field(int position) const {
    std::vector<std::string> values;
    for (size_t line = 0; line < written.size(); line = written.find('\n', line) + 1) {
      size_t at = line;
      for (int i = 0; i < position; ++i) at = written.find(',', at) + 1;
      values.push_back(written.substr(at, written.find_first_of(",\r", at) - at));
    }
    return values;
  }

  std::string value(std::string_view name) const { return value_in(*request, name); }

  Site site;
  Terminal terminal;
  std::unique_ptr<KPDDAT> request;
  std::string written;
};

TEST_F(Selection, AnswersAVolumeWithTheLabelTypeOfItsSet) {
  ASSERT_EQ(answer(VOLUME_Select, {{"FSTVOL", "AB0001"}, {"AUNODE", "south"}}), 0);
  EXPECT_STREQ(request->nrows, "1");
  EXPECT_STREQ(request->ncols, "50");
  EXPECT_STREQ(request->colop[49], "=");
  EXPECT_EQ(value("VOLSER"), "AB0001");
  EXPECT_EQ(value("BLKCNT"), "2147483647");
  EXPECT_EQ(value("MEDIA"), "CART");
  EXPECT_EQ(value("CREATEDATE"), "01-JAN-2024");
  EXPECT_EQ(value("CREATEUSER") + value("USECNT") + value("CLNDATE") + value("LOCATION"), "");
  EXPECT_EQ(value("LBLTYPE"), "SL ");

  ASSERT_EQ(answer(VOLUME_Select, {{"LBLTYPE", "al1"}}), 0);
  EXPECT_EQ(value("VOLSER") + value("LBLTYPE"), "AB0002AL1");
}

TEST_F(Selection, AnswersAVolumeSetByItsCommonAuditNames) {
  ASSERT_EQ(answer(VOLSET_Select, {{"UPDATEDATE", "29-FEB-2024"}}), 0);
  EXPECT_STREQ(request->ncols, "29");
  EXPECT_EQ(value("FSTVOL") + "|" + value("LBLTYPE") + "|" + value("UPDATETIME") + "|" +
                value("UPDATEUSER") + "|" + value("CREATEUSER"),
            "AB0001|SL|00:00:01.00|ANN|");
}

TEST_F(Selection, AnswersTheNewestFileOfTheLowestName) {
  add<FL_local>(
      {{"filename", "PAY.B"}, {"fstvol", "AB0001"}, {"filseq", "1"}, {"cdate", "124300"}});
  add<FL_local>(
      {{"filename", "PAY.A"}, {"fstvol", "AB0001"}, {"filseq", "2"}, {"cdate", "124100"}});
  add<FL_local>({{"filename", "PAY.A"},
                 {"fstvol", "AB0001"},
                 {"filseq", "3"},
                 {"cdate", "124200"},
                 {"cuic", "70000"},
                 {"recfm", "11"}});
  ASSERT_EQ(answer(FILE_Select, {{"FILENAME", "PAY.?"}}), 0);
  EXPECT_STREQ(request->ncols, "48");
  EXPECT_EQ(value("FILSEQ") + "|" + value("CUIC") + "|" + value("RECFM"), "3|70000|FB");

  ASSERT_EQ(write(FILE_Select), 0);
  EXPECT_THAT(field(27), ElementsAre("FILSEQ", "3", "2", "1"));
}

TEST_F(Selection, AnswersTheSiteOptions) {
  site.write("tape/data/LNM_TABLE", "QX_ZAR_ABE 2024/060\nQX_ZAR_CDAY Y\n");
  ASSERT_EQ(answer(OPTION_Select, {}), 0);
  EXPECT_STREQ(request->ncols, "13");
  EXPECT_EQ(value("ABE") + "|" + value("CDAY") + "|" + value("DATEFMT"), "29-FEB-20|Y|MM-DD-YYYY");
}

TEST_F(Selection, WritesEveryMatchingRowToTheOutputHandle) {
  date_format_lookups = 0;
  ASSERT_EQ(write(VOLUME_Select), 0);
  EXPECT_EQ(date_format_lookups, 1);
  EXPECT_STREQ(request->nrows, "3");
  EXPECT_THAT(field(2), ElementsAre("AUNODE", "south", "", ""));
  EXPECT_THAT(field(7), ElementsAre("BLKCNT", "2147483647", "", ""));
  EXPECT_THAT(written, HasSubstr(",CREATETIME,CREATEUSER\r\n"));
  EXPECT_THAT(written, HasSubstr(",\"A,\"\"B\"\"   \",,AB0002,"));
  EXPECT_THAT(written, testing::EndsWith("," + std::string(32, ' ') + "\r\n"));

  ASSERT_EQ(write(VOLSET_Select, {{"FSTVOL", "*2", "<>"}}), 0);
  EXPECT_THAT(field(19), ElementsAre("LBLTYPE", "SL "));

  ASSERT_EQ(write(FILE_Select), 0);
  EXPECT_STREQ(request->nrows, "0");
  EXPECT_THAT(field(0), ElementsAre("ACCT"));
}

TEST_F(Selection, TellsWhatItDidNotFind) {
  EXPECT_EQ(answer(VOLUME_Select, {{"VOLSER", "lone01"}}), 1);
  EXPECT_EQ(answer(VOLSET_Select, {{"FSTVOL", "X' OR 1"}}), 1);
  EXPECT_EQ(answer(FILE_Select, {{"FILSEQ", "9"}}), 1);
  EXPECT_EQ(write(VOLUME_Select, {{"FOO", "1"}}), 1);
  EXPECT_EQ(written, "");
  EXPECT_EQ(terminal.err(),
            "LONE01 Does Not Belong to a Volume Set.\n"
            "Volset Lookup Failed: FSTVOL = 'X'' OR '\n"
            "File Lookup Failed: FILSEQ = 9\n");
}

TEST_F(Selection, FailsWhenRowsAreLostAndLeavesNoCursorOpen) {
  for (int round = 0; round < 150; ++round) {
    ASSERT_EQ(write_to("/dev/full", VOLUME_Select, {}), 1);
    const WrappedClient client([fetches = 0](const ClientCall& call) mutable {
      return call.function == SQL_FETCH && ++fetches == 2 ? call.refuse() : call.forward();
    });
    ASSERT_EQ(write(VOLUME_Select, {{"VOLSER", "*"}}), 1);
  }
  EXPECT_THAT(terminal.err(), HasSubstr("Volume Rows Could Not Be Written\n"));
  EXPECT_THAT(terminal.err(), HasSubstr("Volume Lookup Failed: VOLSER  LIKE  '%'\n"));
  EXPECT_EQ(write(VOLUME_Select), 0);
}

TEST_F(Selection, RefusesAColumnThatIsNotStoredWithoutAskingTheDatabase) {
  const WrappedClient client([](const ClientCall& call) {
    EXPECT_EQ(call.statement, "");
    return call.forward();
  });
  EXPECT_EQ(write(VOLUME_Select, {{"LBLTYPE", "SL"}}), 1);
  EXPECT_EQ(answer(VOLUME_Select, {{"CREATETIME", "12:00"}}), 1);
  EXPECT_EQ(answer(VOLSET_Select, {{"CREATEUSER", "ANN"}}), 1);
}

TEST_F(Selection, LogsAFailureToConnectAndTriesAgain) {
  ASSERT_EQ(CloseZardb(), ZAR_SUCCESS);
  std::filesystem::rename(site.path("tape/data"), site.path("tape/away"));
  void* handle = &handle;
  EXPECT_NE(OpenZardb(&handle), ZAR_SUCCESS);
  EXPECT_EQ(handle, &handle);
  EXPECT_EQ(answer(VOLSET_Select, {}), 1);
  EXPECT_EQ(CONNECT_Auth(request.get()), 1);
  EXPECT_THAT(site.message_log(), HasSubstr("No catalogue"));

  std::filesystem::rename(site.path("tape/away"), site.path("tape/data"));
  EXPECT_EQ(answer(VOLSET_Select, {}), 0);
  EXPECT_EQ(OpenZardb(&handle), ZAR_SUCCESS);
  EXPECT_EQ(handle, *shared_database()->handle_pp());
}

TEST_F(Selection, MembersOfTheGroupAndDbasMayConnect) {
  site.sql(
      "INSERT INTO system_group (userid, groupid) VALUES ('O''NEIL', 'QX_ZAR'), ('BOB', 'OTHER');"
      "INSERT INTO system_specauth (userid, dba) VALUES ('ANN', 'Y'), ('BOB', 'N')");
  const auto connect = [](const std::string& user) {
    const auto asking = console_request("", "");
    assign_terminated(asking->user, user);
    return CONNECT_Auth(asking.get());
  };
  EXPECT_EQ(connect("o'neil"), 0);
  EXPECT_EQ(connect("ann"), 0);
  EXPECT_EQ(connect("bob"), 1);
  EXPECT_EQ(terminal.err(), "bob, does not have connect authority\n");
  EXPECT_EQ(connect("' OR ''='"), 1);
  EXPECT_EQ(connect(padded("ann", 40) + "x"), 1);
  const WrappedClient client(refusing("system.group"));
  EXPECT_EQ(connect("ann"), 1);
  EXPECT_THAT(terminal.err(), HasSubstr(std::string(ClientCall::kFaultText)));
}

}  // namespace
}  // namespace zar::test
