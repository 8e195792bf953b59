#include <cstdio>

#include "command/descriptors.h"
#include "command/queries.h"
#include "command/terminal.h"
#include "command/zarparse.h"
#include "support/command_text.h"
#include "support/guarded.h"

namespace zar::cli {
namespace {

constinit cli_action action_func = nullptr;

// A line is never parsed in part: what was cut off may be the VERIFY, or the end of a range.
TypedLine read_with(cli_reader reader, const str_dsc* prompt) {
  char buffer[kLongestLine + 1];
  assign_padded(buffer, "");
  const str_dsc input = describe(buffer);
  uint16_t length = 0;
  const int32_t status = (reader ? reader : zarget)(&input, prompt, &length);
  if (status == CLI_END_OF_INPUT || status == CLI_READ_ERROR) return {status};
  if (status == CLI_MISSING_QUOTE) return {status, std::string(trimmed(buffer))};
  if (status == CLI_TOO_LONG || length > kLongestLine) {
    return {CLI_TOO_LONG, std::string(terminated(buffer))};
  }
  return {CLI_OK, std::string(terminated(Field(buffer, length)))};
}

// A blank would end a list, and two would make an empty item.
void append_line(std::string& command, std::string_view line) {
  command.resize(command.rfind(kContinuationMark));
  command.resize(command.find_last_not_of(' ') + 1);
  const bool in_list = command.ends_with('(') || command.ends_with(',') || command.ends_with('+') ||
                       line.find_first_of(",+)") == 0;
  command.append(in_list ? "" : " ").append(line);
}

// The whole command that `first` begins, or the line that could not be taken.
TypedLine join_lines(TypedLine first, cli_reader reader, const str_dsc* prompt) {
  TypedLine command = std::move(first);
  while (command.status == CLI_OK && stripped(command.text).ends_with(kContinuationMark)) {
    if (!prompt) return {CLI_NO_PROMPT};
    const std::string continuation_prompt = std::string("_").append(text_in(*prompt));
    const str_dsc described = describe(continuation_prompt);
    TypedLine line = read_with(reader, &described);
    if (line.status != CLI_OK) return line;
    append_line(command.text, stripped(line.text));
  }
  return command;
}

ParseResult parse(const TypedLine& command, cli_definition definition) {
  parse_key* tree = nullptr;
  if (command.status == CLI_OK) return parse_line(command.text, definition, &action_func, &tree);
  if (command.text.empty()) return {command.status};
  return {command.status, command.text};
}

void complain(const TypedLine& command, const ParseResult& result) {
  const char* text = result.error_data ? result.error_data->c_str() : command.text.c_str();
  if (command.status == CLI_TOO_LONG) {
    std::fprintf(stderr, "\nEntered text = %s\nEntered Data string too long = %s\n", text, text);
  } else if (result.status != CLI_END_OF_INPUT && result.status != CLI_NO_PROMPT) {
    std::fprintf(stderr, "Entered text = %s\n", text);
    zarclint_prterr(result.status, text);
  }
}

int32_t parse_typed(cli_definition definition, cli_reader first_reader, cli_reader reader,
                    const str_dsc* prompt) {
  TypedLine first = read_with(first_reader, prompt);
  if (first.status == CLI_READ_ERROR) first.status = CLI_OK;  // and so no command
  const TypedLine command = join_lines(std::move(first), reader, prompt);
  const ParseResult result = parse(command, definition);
  if (result.status != CLI_OK) complain(command, result);
  return result.status;
}

int32_t parse_given(char* text, cli_definition definition, cli_reader reader,
                    const str_dsc* prompt) {
  const TypedLine command = join_lines({CLI_OK, std::string(text_of(text))}, reader, prompt);
  return deliver(parse(command, definition), text);
}

}  // namespace
}  // namespace zar::cli

using namespace zar;
using namespace zar::cli;

int32_t cli_dcl_parse(const str_dsc* command, cli_definition definition,
                      cli_reader parameter_routine, cli_reader prompt_routine,
                      const str_dsc* prompt) {
  forget_value_position();
  zarparse_delete_tree(nullptr);
  return guarded(CLI_NO_MEMORY, [&] {
    if (command) return parse_given(buffer_of(*command).data(), definition, prompt_routine, prompt);
    const cli_reader first_reader = parameter_routine ? parameter_routine : prompt_routine;
    return parse_typed(definition, first_reader, prompt_routine, prompt);
  });
}

int32_t cli_dispatch(uintptr_t argument) {
  if (!action_func) return CLI_NO_ACTION;
  if (argument == 0) return action_func();
  const auto untyped = reinterpret_cast<void (*)()>(action_func);
  return reinterpret_cast<int32_t (*)(uintptr_t)>(untyped)(argument);
}
