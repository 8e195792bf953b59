#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/client_faults.h"
#include "tests/support/site.h"
#include "zar/zar.h"

namespace zar::test {

using Texts = std::vector<std::string>;

// A console request of user OPER1 on NODEA. Each column is given as NAME=value.
std::unique_ptr<KPDDAT> request(const char* verb, const char* object, const Texts& columns = {});

// The internal date so many days from today.
int day(int from_today);

// Refuses the `failing`th call that reads or changes the catalogue. `calls` counts them.
WrappedClient::Answer refusing_call(int failing, int& calls);

struct Set {
  std::string name;  // volumes are NAME1, NAME2 and so on; the set is NAME1
  std::string filename = "PAY.DAT";
  std::string cprogram = "PAYROLL";
  int volumes = 1;
  int created = 0;  // this and the next in days from today
  int expires = 100;
};

// A catalogue with the vaults NEAR (2) and FAR (3), and a schedule WEEKLY yet without steps.
class VaultTest : public ::testing::Test {
 protected:
  VaultTest();
  ~VaultTest() override;

  Texts sql(const std::string& statements) const { return site_.sql(statements); }

  // Of sets made on the same day, the one added first gets its container first.
  void add(const Set& set);
  void add_step(int sequence, int vault, const std::string& rules = "permanent = 'Y'",
                const std::string& schedule = "WEEKLY");
  void add_descriptor(const std::string& filename = "*", const std::string& cprogram = "*",
                      const std::string& settings = "");

  static int cycle(const Texts& columns = {});
  static int commit();
  static int list(const Texts& columns);

  // CYCLE, COMMIT and LIST, each past the guard, and then expect_consistent.
  void run_round();
  void expect_consistent() const;

  Texts moves() const;  // "set from>to step status"
  Texts slots() const;  // "vault/slot volume"
  Texts report_files() const;
  std::string printed(const std::string& name_begins) const;

  Site site_;

 private:
  int sets_added_ = 0;
};

}  // namespace zar::test
