#include "tests/command/parsing.h"

#include <gtest/gtest.h>

#include "command/descriptors.h"
#include "support/command_text.h"

namespace zar::test {
namespace {

std::string entry(const std::string& name) {
  const str_dsc asked = cli::describe(name);
  std::string said = name;
  switch (cli_present(&asked)) {
    case CLI_ABSENT: said += ":absent"; break;
    case CLI_NEGATED: said += ":negated"; break;
    case CLI_DEFAULTED: said += ":default"; break;
  }
  char value[1000];
  const str_dsc buffer = cli::describe(value);
  uint16_t length = 0;
  for (char separator = '='; cli_get_value(&asked, &buffer, &length) != CLI_ABSENT;) {
    said += std::exchange(separator, '|') + std::string(value, length);
  }
  return said;
}

}  // namespace

Parsed parse(std::string_view command, cli_definition definition) {
  std::vector<char> buffer(command.size() + CLI_ERROR_ROOM);
  assign_terminated(buffer, command);
  const str_dsc described = {0, 1, 1, buffer.data()};
  const int32_t status = cli_dcl_parse(&described, definition, nullptr, nullptr, &kPrompt);
  return {status, buffer.data()};
}

int32_t parse_typed(cli_definition definition) {
  return cli_dcl_parse(nullptr, definition, nullptr, nullptr, &kPrompt);
}

void expect_entries(std::string_view expected) {
  for (std::string_view one : words_of(expected, ";")) {
    if (one.starts_with(' ')) one.remove_prefix(1);
    EXPECT_EQ(entry(std::string(one.substr(0, one.find_first_of(":=")))), one);
  }
}

void expect_accepted(cli_definition definition, const std::vector<Accepted>& cases) {
  for (const Accepted& row : cases) {
    SCOPED_TRACE(row.command);
    const Parsed parsed = parse(row.command, definition);
    EXPECT_EQ(parsed.status, CLI_OK) << parsed.buffer;
    expect_entries(row.entries);
  }
}

void expect_refused(cli_definition definition, const std::vector<Refused>& cases) {
  for (const Refused& row : cases) {
    SCOPED_TRACE(row.command.substr(0, 80));
    const Parsed parsed = parse(row.command, definition);
    EXPECT_EQ(parsed.status, row.status);
    EXPECT_EQ(parsed.buffer, row.error_data);
    expect_entries("_VERB:absent");
  }
}

}  // namespace zar::test
