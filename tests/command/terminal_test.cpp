#include "tests/support/terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "command/descriptors.h"
#include "tests/command/parsing.h"
#include "zar/zarctape.h"

namespace zar::test {
namespace {

using namespace std::string_literals;

TEST(LineReader, TrimsAndUpperCasesAllButAPath) {
  constexpr uint16_t kUnset = 999;
  const std::string fits(39, 'x');
  const struct {
    std::string typed;
    int32_t status;
    std::string text;
  } cases[] = {
      {"  show volser=\"ab c\" ", CLI_OK, "SHOW VOLSER=\"AB C\""},
      {"server out=/tmp/Server.log brief", CLI_OK, "SERVER OUT=/tmp/Server.log BRIEF"},
      {"a=b c=d/\"e f\"g h=/i", CLI_OK, "A=B C=d/\"e f\"g H=/I"},
      {"a=\"b/c\" d", CLI_OK, "A=\"B/C\" D"},
      {"a /b c", CLI_OK, "a /b C"},
      {fits, CLI_OK, upper(fits)},
      {fits + "y", CLI_TOO_LONG, fits},
      {"a=\"b", CLI_MISSING_QUOTE, "a=\"b"},
      {"a\0b"s, CLI_READ_ERROR, ""},
      {"   ", CLI_END_OF_INPUT, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.typed);
    const Terminal terminal(row.typed + "\nnext");
    char buffer[40];
    const str_dsc input = cli::describe(buffer);
    uint16_t length = kUnset;
    EXPECT_EQ(zarget(&input, &kPrompt, &length), row.status);
    EXPECT_EQ(buffer, row.text);
    EXPECT_EQ(length, row.status == CLI_MISSING_QUOTE ? kUnset : row.text.size());

    EXPECT_EQ(lib_get_input(&input, nullptr, &length), CLI_OK);
    EXPECT_STREQ(buffer, "NEXT");
    EXPECT_EQ(zarget(&input, nullptr, &length), CLI_END_OF_INPUT);
    EXPECT_EQ(terminal.out(), "TAPE> ");
  }
}

TEST(TypedCommand, ALineThatIsTooLongIsNotParsedAtAll) {
  const std::string longest = padded("DELETE VOLUME", 254) + 'A';
  const Terminal terminal(longest + "\n" + longest + " VERIFY=(A=B)\nSHOW -\n" + longest + "B\n");
  EXPECT_EQ(parse_typed(zarctape), CLI_OK);
  std::string complaints;
  for (int line = 0; line < 2; ++line) {
    EXPECT_EQ(parse_typed(zarctape), CLI_TOO_LONG);
    expect_entries("_LINE:absent");
    complaints +=
        "\nEntered text = " + longest + "\nEntered Data string too long = " + longest + '\n';
  }
  EXPECT_EQ(terminal.err(), complaints);
}

TEST(TypedCommand, SaysWhyItFailed) {
  const Refused cases[] = {
      {"zap it", CLI_UNKNOWN_COMMAND, "Entered text = ZAP IT\nCommand = 'ZAP' is invalid.\n\n"},
      {"client x=1", CLI_INVALID_KEYWORD, "Entered text = X\nX is an invalid KEYWORD.\n\n"},
      {"mount v=(a", CLI_MISSING_PAREN, "Entered text = (A\nThere is a missing a PAREN.\n\n"},
      {"show \"%s", CLI_MISSING_QUOTE,
       "Entered text = show \"%s\nshow \"%s is missing a quote.\n\n"},
      {"", CLI_END_OF_INPUT, ""},
      {"show\n", CLI_END_OF_INPUT, ""},
      {"delete volume -\n", CLI_END_OF_INPUT, ""},
      {"delete volume -\n\nvolser=a\n", CLI_END_OF_INPUT, ""}};
  for (const Refused& row : cases) {
    SCOPED_TRACE(row.command);
    const Terminal terminal(row.command);
    EXPECT_EQ(parse_typed(zarctape), row.status);
    EXPECT_EQ(terminal.err(), row.error_data);
    expect_entries("_VERB:absent");
  }
}

TEST(TypedCommand, InputThatCannotBeReadEndsEveryPrompt) {
  const Terminal terminal;
  close(STDIN_FILENO);
  EXPECT_EQ(parse_typed(zarctape), CLI_NO_COMMAND);
  EXPECT_EQ(parse("SHOW", zarctape).status, CLI_READ_ERROR);
  EXPECT_EQ(parse("SHOW FILE -", zarctape).status, CLI_READ_ERROR);
}

TEST(TypedCommand, ContinuationLinesAreJoinedBeforeAnythingIsAsked) {
  const Terminal terminal("mount  -\n  volume=(a, -\nb -\n) init-\nmt0\nfile\nshow -\n");
  EXPECT_EQ(parse_typed(zarctape), CLI_OK);
  expect_entries("_LINE=MOUNT VOLUME=(A,B) INIT MT0; VOLUME=A|B");
  EXPECT_EQ(terminal.out(), "TAPE> _TAPE> _TAPE> _TAPE> _TAPE> ");
  expect_accepted(zarctape, {{"SHOW -", "REST_OF_LINE=FILE"}});
  EXPECT_EQ(cli_dcl_parse(nullptr, zarctape, nullptr, nullptr, nullptr), CLI_NO_PROMPT);
}

int32_t supply(const str_dsc* input, uint16_t* length, std::string_view text) {
  *length = static_cast<uint16_t>(text.copy(cli::buffer_of(*input).data(), input->length));
  return CLI_OK;
}

TEST(TypedCommand, ACallersRoutinesReadTheLines) {
  const cli_reader first = [](auto* input, auto*, auto* length) {
    return supply(input, length, "SHOW -");
  };
  const cli_reader further = [](auto* input, auto*, auto* length) {
    return supply(input, length, "SHOW FILE");
  };
  const cli_reader overfull = [](auto* input, auto*, auto* length) {
    return supply(input, length, padded("SHOW FILE", 300));
  };
  const Terminal terminal;
  EXPECT_EQ(cli_dcl_parse(nullptr, zarctape, first, further, &kPrompt), CLI_OK);
  expect_entries("_LINE=SHOW SHOW FILE");
  EXPECT_EQ(cli_dcl_parse(nullptr, zarctape, nullptr, further, nullptr), CLI_OK);
  expect_entries("_LINE=SHOW FILE");
  EXPECT_EQ(cli_dcl_parse(nullptr, zarctape, overfull, nullptr, nullptr), CLI_TOO_LONG);
}

}  // namespace
}  // namespace zar::test
