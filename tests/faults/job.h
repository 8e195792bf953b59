#pragma once

#include <map>
#include <string>

#include "tests/vault/vault_site.h"

namespace zar::test {

// Work on several objects, each of which has to change whole or not at all. The serials of one
// object begin with its name.
class Job : public VaultTest {
 protected:
  explicit Job(size_t name_length) : name_length_(name_length) {}

  // Does the work once undisturbed, to learn what it leaves and how many database calls it takes.
  void SetUp() override;

  // Tells of its progress and failures on standard error or in the message log.
  virtual void run() = 0;

  // Closes what `run` keeps open for more work.
  virtual void close() {}

  // What an operator does once the trouble is over.
  virtual void finish() { run(); }

  // Whether `told` says that the object was changed.
  virtual bool says_performed(const std::string& told, const std::string& object) const = 0;

  virtual void expect_bookkeeping() const {}

  void kill_at_random_moments();
  void fail_each_call();

 private:
  using Objects = std::map<std::string, std::string>;

  Objects objects() const;
  void start_again() const;
  void expect_whole(const std::string& told) const;
  void expect_can_be_finished();

  size_t name_length_;
  std::string first_file_;
  Objects untouched_;
  Objects done_;
  int calls_ = 0;
};

}  // namespace zar::test
