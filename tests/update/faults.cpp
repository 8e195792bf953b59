#include "tests/update/faults.h"

#include "tests/support/client_faults.h"
#include "tests/support/terminal.h"
#include "zar/zarupdte.h"

namespace zar::test {
namespace {

// `answer` gets the client's calls while the command runs.
uint32_t run_in_session(const char* command, const WrappedClient::Answer& answer) {
  void* handle = nullptr;
  feedback fb{};
  EXPECT_EQ(updte_open(&handle, &fb, 0, 0, ZARUPDTE_LOG_ALL, "clerk", "", ""), ZAR_SUCCESS);
  OpenWork open;
  uint32_t status = 0;
  {
    const WrappedClient client(open.watching(answer));
    status = updte_process(&handle, &fb, command);
  }
  EXPECT_TRUE(open.is_none());
  updte_close(&handle, &fb);
  return status;
}

// Keeps a copy of the catalogue's rows, and gives the SQL that puts them back.
std::string save_rows(const Site& site) {
  std::string restore;
  for (const std::string table : {"zar_vol", "zar_volset", "zar_file"}) {
    const std::string copy = "was_" + table;
    site.sql("drop table if exists " + copy + "; create table " + copy + " as select * from " +
             table);
    restore += "delete from " + table + "; insert into " + table + " select * from " + copy + ';';
  }
  return restore;
}

}  // namespace

void Faults::fail_each_call(const char* command, const std::string& state,
                            const std::vector<std::string>& whole_states) {
  const std::string restore = save_rows(site);
  for (int failing = 1;; ++failing) {
    SCOPED_TRACE(formatted("%s, call %d", command, failing));
    const Terminal terminal;
    int calls = 0;
    const uint32_t status = run_in_session(command, [&](const ClientCall& call) {
      const bool counts = call.function == SQL_EXECUTE || call.function == SQL_FETCH;
      return counts && ++calls == failing ? call.refuse() : call.forward();
    });
    if (calls < failing) {
      EXPECT_EQ(status, ZAR_SUCCESS);
      EXPECT_EQ(rows(state), whole_states.back());
      return;
    }
    EXPECT_EQ(status, ZAR_FATAL);
    EXPECT_THAT(terminal.err(), testing::HasSubstr(ClientCall::kFaultText));
    EXPECT_THAT(whole_states, testing::Contains(rows(state)));
    site.sql(restore);
  }
}

uint32_t Faults::interrupt_at(std::string_view statement, const char* command) {
  const Terminal terminal;
  return run_in_session(command, [&](const ClientCall& call) {
    if (call.statement.starts_with(statement)) updte_set_ctrlc_state();
    return call.forward();
  });
}

}  // namespace zar::test
