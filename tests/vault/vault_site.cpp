#include "tests/vault/vault_site.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "support/text.h"
#include "tests/support/console_request.h"

namespace zar::test {

using ::testing::IsEmpty;

std::unique_ptr<KPDDAT> request(const char* verb, const char* object, const Texts& columns) {
  std::vector<Typed> typed;
  for (const std::string& column : columns) {
    const size_t sign = column.find('=');
    typed.push_back({column.substr(0, sign), column.substr(sign + 1)});
  }
  auto made = console_request(verb, object, typed);
  assign_terminated(made->user, "OPER1");
  assign_terminated(made->node, "NODEA");
  return made;
}

int day(int from_today) {
  const time_t now = time(nullptr);
  tm date = *localtime(&now);
  date.tm_mday += from_today;
  date.tm_hour = 12;
  mktime(&date);
  return date.tm_year * 1000 + date.tm_yday + 1;
}

WrappedClient::Answer refusing_call(int failing, int& calls) {
  return [failing, &calls](const ClientCall& call) {
    const bool counts = call.function == SQL_EXECUTE || call.function == SQL_FETCH;
    return counts && ++calls == failing ? call.refuse() : call.forward();
  };
}

VaultTest::VaultTest() {
  void* handle = nullptr;
  EXPECT_EQ(OpenZardb(&handle), ZAR_SUCCESS);
  CloseZardb();
  sql("INSERT INTO zar_vault (id, desc, token) VALUES ('NEAR', 'Across the street', 2),"
      " ('FAR', 'The salt mine', 3)");
}

VaultTest::~VaultTest() { CloseZardb(); }

void VaultTest::add(const Set& set) {
  const std::string first = set.name + "1";
  std::string statements = formatted(
      "INSERT INTO zar_volset (fstvol, cdate, ctime, expdt, edmid, fscratch)"
      " VALUES ('%s', %d, %d, %d, 'BKQ', 'N');"
      "INSERT INTO zar_file (fstvol, filseq, filename, cprogram, cdate, expdt)"
      " VALUES ('%s', 1, '%s', '%s', %d, %d);",
      first.c_str(), day(set.created), 9999 - sets_added_++, day(100), first.c_str(),
      set.filename.c_str(), set.cprogram.c_str(), day(set.created), day(set.expires));
  for (int i = 1; i <= set.volumes; ++i) {
    statements += formatted(
        "INSERT INTO zar_vol (volser, fstvol, volseq, media, ldevtype, fservice)"
        " VALUES ('%s%d', '%s', %d, 38, 2, 'A');",
        set.name.c_str(), i, first.c_str(), i);
  }
  sql(statements);
}

void VaultTest::add_step(int sequence, int vault, const std::string& rules,
                         const std::string& schedule) {
  sql(
      formatted("INSERT INTO zar_rotation (schedule, sequence, vault) VALUES ('%s', %d, %d);"
                "UPDATE zar_rotation SET %s WHERE schedule = '%s' AND sequence = %d",
                schedule.c_str(), sequence, vault, rules.c_str(), schedule.c_str(), sequence));
}

void VaultTest::add_descriptor(const std::string& filename, const std::string& cprogram,
                               const std::string& settings) {
  sql("INSERT INTO zar_vcd (schedule, filename, cprogram, sepdsn, sepjob, abend)"
      " VALUES ('WEEKLY', '" +
      filename + "', '" + cprogram + "', 'N', 'N', 'N')");
  if (!settings.empty()) {
    sql("UPDATE zar_vcd SET " + settings + " WHERE filename = '" + filename + "'");
  }
}

int VaultTest::cycle(const Texts& columns) {
  return vault_start(request("CYCLE", "VAULT", columns).get());
}

int VaultTest::commit() { return vault_commit(request("COMMIT", "VAULT").get()); }

int VaultTest::list(const Texts& columns) {
  return vault_display(request("LIST", "VAULT", columns).get());
}

void VaultTest::run_round() {
  const auto passes = [](const char* verb) {
    return checkVaultStatus(request(verb, "VAULT").get()) == 0;
  };
  EXPECT_TRUE(passes("CYCLE") && cycle() == 0);
  EXPECT_TRUE(passes("COMMIT") && commit() == 0);
  EXPECT_TRUE(passes("LIST") && list({"SHIPPING=Y", "RECEIVING=Y"}) == 0);
  expect_consistent();
}

void VaultTest::expect_consistent() const {
  for (const char* faults : {
           "SELECT 'in two slots', volser FROM zar_slot GROUP BY volser HAVING COUNT(*) > 1",
           "SELECT 'used and free', id FROM zar_slot s JOIN zar_free f"
           " ON f.vault = s.vault AND f.slot = s.id",
           "SELECT 'numbers lost', vault FROM (SELECT vault, id FROM zar_slot UNION ALL"
           " SELECT vault, slot FROM zar_free) GROUP BY vault HAVING MAX(id) <> COUNT(*)",
           "SELECT 'split', volset FROM zar_slot GROUP BY volset HAVING COUNT(DISTINCT vault) > 1"
           " OR COUNT(*) <> (SELECT COUNT(*) FROM zar_vol WHERE fstvol = volset)",
           "SELECT 'miscounted', id FROM zar_vault"
           " WHERE actvslots <> (SELECT COUNT(*) FROM zar_slot WHERE vault = token)"
           " OR freeslots <> (SELECT COUNT(*) FROM zar_free WHERE vault = token)",
           "SELECT 'location', volser FROM zar_vol WHERE location <>"
           " IIF(volser IN (SELECT volser FROM zar_slot WHERE vault <> 1), 'VAULTED', '')",
           "SELECT 'owner', fstvol FROM zar_volset WHERE edmid <>"
           " IIF(fstvol IN (SELECT volset FROM zar_slot WHERE vault <> 1), 'VMS', 'BKQ')",
       }) {
    EXPECT_THAT(sql(faults), IsEmpty());
  }
}

Texts VaultTest::moves() const {
  return sql(
      "SELECT printf('%s %d>%d %d %s', volset, from_vault, to_vault, to_rotation, status)"
      " FROM zar_move ORDER BY volset");
}

Texts VaultTest::slots() const {
  return sql("SELECT printf('%d/%d %s', vault, id, volser) FROM zar_slot ORDER BY vault, id");
}

Texts VaultTest::report_files() const {
  Texts names;
  for (const auto& file : std::filesystem::directory_iterator(site_.path("tape/vault_repts"))) {
    names.push_back(file.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string VaultTest::printed(const std::string& name_begins) const {
  std::string text;
  for (const std::string& name : report_files()) {
    if (name.starts_with(name_begins) && name.ends_with(".txt")) {
      text += site_.read("tape/vault_repts/" + name);
    }
  }
  return text;
}

}  // namespace zar::test
