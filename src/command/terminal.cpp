#include "command/terminal.h"

#include <cstdio>

#include "command/descriptors.h"
#include "support/command_text.h"
#include "support/guarded.h"
#include "support/text.h"
#include "zar/cli.h"

namespace zar::cli {
namespace {

// A line that an error broke off, or that a NUL would cut short, is not passed on as a whole one.
TypedLine read_as_typed(size_t longest) {
  TypedLine line{CLI_OK};
  int next = std::getchar();
  if (next == EOF && std::feof(stdin)) return {CLI_END_OF_INPUT};
  for (; next != EOF && next != '\n'; next = std::getchar()) {
    if (line.text.size() < longest) {
      line.text += static_cast<char>(next);
    } else {
      line.status = CLI_TOO_LONG;
    }
  }
  const bool broken_off = next == EOF && !std::feof(stdin);
  if (broken_off || line.text.find('\0') != std::string::npos) return {CLI_READ_ERROR};
  return line;
}

}  // namespace

TypedLine read_line(std::string_view prompt, size_t longest) {
  if (!prompt.empty()) std::fwrite(prompt.data(), 1, prompt.size(), stdout);
  std::fflush(stdout);
  TypedLine line = read_as_typed(longest);
  if (line.status != CLI_OK) return line;
  const std::string_view text = stripped(line.text);
  if (has_open_quote(text)) return {CLI_MISSING_QUOTE, std::string(text)};
  return {CLI_OK, upper_command(text)};
}

}  // namespace zar::cli

using namespace zar;
using namespace zar::cli;

int32_t zarget(const str_dsc* input, const str_dsc* prompt, uint16_t* length) {
  const TypedLine line = guarded(TypedLine{CLI_READ_ERROR}, [&] {
    if (input->length == 0) return TypedLine{CLI_READ_ERROR};
    return read_line(prompt ? text_in(*prompt) : "", input->length - 1U);
  });
  if (input->length > 0) assign_terminated(buffer_of(*input), line.text);
  if (line.status != CLI_MISSING_QUOTE) *length = static_cast<uint16_t>(line.text.size());
  return line.status == CLI_OK && line.text.empty() ? CLI_END_OF_INPUT : line.status;
}

int32_t lib_get_input(const str_dsc* input, const str_dsc* prompt, uint16_t* length) {
  return zarget(input, prompt, length);
}
