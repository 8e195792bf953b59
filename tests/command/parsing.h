#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zar/cli.h"

namespace zar::test {

inline constexpr str_dsc kPrompt = {6, 1, 1, "TAPE> and no further"};

struct Parsed {
  int32_t status;
  std::string buffer;  // the error data, after most failures
};

// Parses `command` in a buffer that has no more room than callers are asked to give.
Parsed parse(std::string_view command, cli_definition definition);

int32_t parse_typed(cli_definition definition);

struct Accepted {
  std::string command;
  std::string entries;
};

struct Refused {
  std::string command;
  int32_t status;
  std::string error_data;
};

// `expected` is what the queries should say, as in "A=1|2; B; C:absent; D:negated; E:default=3".
void expect_entries(std::string_view expected);

void expect_accepted(cli_definition definition, const std::vector<Accepted>& cases);
void expect_refused(cli_definition definition, const std::vector<Refused>& cases);

}  // namespace zar::test
