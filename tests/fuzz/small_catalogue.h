#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

#include "tests/support/client_faults.h"
#include "tests/support/site.h"

namespace zar::test {

// A site with a few tapes, files and vault rules.
class SmallCatalogue {
 public:
  SmallCatalogue();

  // Whether anything was committed since the last restore.
  bool changed() const { return data_version() != restored_version_; }

  // Puts the first content back, so that every input meets the same and a finding can be repeated.
  void restore();

 private:
  using File = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

  static File open(const std::string& path);
  std::string data_version() const;

  Site site_;
  File catalogue_{nullptr, sqlite3_close};
  File first_content_ = open(":memory:");
  std::string restored_version_;
};

// Passes the call on. No input may make the library send SQL that the database cannot run, so
// such a statement ends the run.
int forward_sound_sql(const ClientCall& call);

}  // namespace zar::test
