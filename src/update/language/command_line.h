#pragma once

#include <optional>
#include <string>
#include <string_view>

// Obtains a command and leaves it in the parse tree, for Entities to collect.
namespace zar::update {

// Both words in full. EXIT has no object.
struct CommandName {
  std::string verb;
  std::string object;

  bool is_exit() const { return verb == "EXIT"; }
};

// Each gives nothing for a command that does not parse, having said why on standard error.
std::optional<CommandName> parse_command(std::string_view text);

// Prompts until a command is typed. The end of the input is EXIT.
std::optional<CommandName> read_command();

}  // namespace zar::update
