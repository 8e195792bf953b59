#pragma once

#include <string>
#include <vector>

#include "db/database.h"

namespace zar::vault {

// A vault criteria descriptor as a cycle applies it.
struct Criteria {
  std::string schedule;
  std::string filename;  // this and the next are SQL patterns where the descriptor has wildcards
  std::string cprogram;
  bool separate_files;
  bool separate_programs;

  // What a volume set `vs` and its first file `fl` must satisfy; empty for nothing.
  std::string condition;
};

// Every descriptor. Those with exact file names come first, and so win over patterns that match
// too.
[[nodiscard]] Status read_criteria(Database db, std::vector<Criteria>& criteria);

}  // namespace zar::vault
