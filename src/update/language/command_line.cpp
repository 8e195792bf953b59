#include "update/language/command_line.h"

#include <algorithm>
#include <cstdio>

#include "command/descriptors.h"
#include "support/conversions.h"
#include "update/dialogue.h"
#include "update/language/definition.h"
#include "update/language/entities.h"

namespace zar::update {
namespace {

constexpr size_t kLongestCommand = 1023;
constexpr std::string_view kPrompt = "ZARUPDTE> ";

struct Complaint {
  int32_t result;
  std::string_view line;  // %s is the command from the offending word on
};

// clang-format off
constexpr Complaint kComplaints[] = {
    {CLI_NO_COMMAND,        "No command entered."},
    {CLI_END_OF_INPUT,      "No command entered."},
    {CLI_NO_VALUE_ALLOWED,  "No value allowed for %s."},
    {CLI_NOT_NEGATABLE,     "%s is NOT Negatable."},
    {CLI_TOO_LONG,          "%s is too long."},
    {CLI_INVALID_KEYWORD,   "%s is an invalid KEYWORD."},
    {CLI_MISSING_PAREN,     "%s has a missing PAREN."},
    {CLI_UNKNOWN_PARAMETER, "%s is an unknown parameter."},
    {CLI_UNKNOWN_KEYWORD,   "%s is an unknown keyword."},
    {CLI_NO_MEMORY,         "Insufficient space for parsing."},
    {CLI_UNKNOWN_COMMAND,   "Command = '%s' is invalid."},
    {CLI_MISSING_QUOTE,     "%s is missing a quote."},
    {CLI_NO_LIST_ALLOWED,   "%s does not allow a list."},
    {CLI_NOT_NUMERIC,       "%s must be numeric."},
    {CLI_DISALLOWED,        "Command string DISALLOWED."},
    {CLI_DISALLOWED,        "Illegal combination of entities."},
    {CLI_DISALLOWED,        "See documentation on %s."},
    {CLI_VALUE_REQUIRED,    "Value required for %s."},
};
// clang-format on

void say(std::string_view line, MessageArgument value) {
  updte_log_message("ZARUPDCL: " + fill_conversions(line, {&value, 1}));
}

std::nullopt_t complain(int32_t result, std::string_view data) {
  updte_log_message("\nZARUPDCL: Parser returned an error:");
  say("Entered data = %s", data);
  for (const Complaint& complaint : kComplaints) {
    if (complaint.result == result) say(complaint.line, data);
  }
  if (std::ranges::count(kComplaints, result, &Complaint::result) == 0) {
    say("Unknown PARSER error = %d", result);
    say("error data = %s", data);
  }
  return std::nullopt;
}

int32_t parse(const str_dsc* command) {
  const str_dsc prompt = cli::describe(kPrompt);
  return cli_dcl_parse(command, ZARUPDCL_CLD, zarget, zarget, &prompt);
}

CommandName parsed_name() {
  CommandName name{.verb = first_value("_VERB")};
  name.object = first_value(object_parameter(name.verb));
  return name;
}

bool input_has_ended() { return std::feof(stdin) || std::ferror(stdin); }

}  // namespace

std::optional<CommandName> parse_command(std::string_view text) {
  if (text.size() > kLongestCommand) return complain(CLI_TOO_LONG, text);
  char command_string[kLongestCommand + 1 + CLI_ERROR_ROOM];
  assign_terminated(command_string, text);
  const str_dsc command = cli::describe(terminated(command_string));
  const int32_t result = parse(&command);
  if (result != CLI_OK) return complain(result, terminated(command_string));
  return parsed_name();
}

// The reader gives the same result for an empty line as for the end of the input.
std::optional<CommandName> read_command() {
  while (!input_has_ended()) {
    const int32_t result = parse(nullptr);
    if (result == CLI_OK) return parsed_name();
    if (result != CLI_END_OF_INPUT) return std::nullopt;
  }
  return CommandName{.verb = "EXIT"};
}

}  // namespace zar::update
