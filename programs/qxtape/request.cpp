#include "request.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/command_text.h"
#include "support/text.h"
#include "zar/zarctape.h"

namespace zar::qxtape {
namespace {

constexpr size_t kLongestLine = 4095;

// The parser reads a name or a command up to its NUL, whatever the length says.
str_dsc describe(const char* text) { return {0, 1, 1, text}; }

int32_t presence(const char* name) {
  const str_dsc described = describe(name);
  return cli_present(&described);
}

std::string value(const char* name) {
  char buffer[kLongestLine + CLI_ERROR_ROOM] = "";
  const str_dsc described = describe(name);
  const str_dsc into = {sizeof buffer, 1, 1, buffer};
  uint16_t length = 0;
  cli_get_value(&described, &into, &length);
  return buffer;
}

std::string_view without_quotes(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// The words of a typed line, which blanks outside double quotes end.
std::vector<std::string_view> typed_words(std::string_view typed) {
  std::vector<std::string_view> words;
  while (!typed.empty()) {
    const size_t end = std::min(find_unquoted(typed, ' '), typed.size());
    if (end != 0) words.push_back(typed.substr(0, end));
    typed.remove_prefix(std::min(end + 1, typed.size()));
  }
  return words;
}

// A login name keeps the case it was typed in, since the rules file tells cases apart. It is taken
// from the first word that gives PROFILE, or an abbreviation of it, the value that was parsed.
std::string profile_in(std::string_view typed) {
  const std::string parsed(without_quotes(value("PROFILE")));
  if (parsed.empty()) return parsed;
  for (const std::string_view word : typed_words(typed)) {
    const size_t equals = find_unquoted(word, '=');
    if (equals == 0 || equals == std::string_view::npos) continue;
    if (!std::string_view("PROFILE").starts_with(upper(word.substr(0, equals)))) continue;
    const std::string_view given = without_quotes(word.substr(equals + 1));
    if (upper(given) == parsed) return std::string(given);
  }
  return parsed;
}

Request maint_request(std::string_view typed) {
  Request request;
  request.test_mode = presence("TEST") != CLI_ABSENT;
  request.confirm = presence("CONFIRM") != CLI_ABSENT && presence("CONFIRM") != CLI_NEGATED;
  if (presence("LOG") == CLI_NEGATED) request.log = ZARUPDTE_LOG_NONE;
  if (const std::string log = value("LOG"); !log.empty()) request.log = log.front();
  request.profile = profile_in(typed);
  request.date_format = value("DATEFMT");
  request.trace_mode = value("DSQL");
  request.command = value("REST_OF_LINE");
  return request;
}

}  // namespace

std::optional<Request> parse_request(std::string_view typed) {
  std::string line = upper_command(typed);
  if (line.size() > kLongestLine) {
    zarclint_prterr(CLI_TOO_LONG, "The command");
    return std::nullopt;
  }
  line.append(CLI_ERROR_ROOM + 1, '\0');
  const str_dsc command = describe(line.c_str());
  if (const int32_t result = cli_dcl_parse(&command, zarctape, nullptr, nullptr, nullptr)) {
    const bool unfinished = result == CLI_END_OF_INPUT || result == CLI_NO_PROMPT;
    zarclint_prterr(unfinished ? CLI_NO_COMMAND : result, line.data());
    return std::nullopt;
  }
  if (const std::string verb = value("_VERB"); verb != "MAINT") {
    std::fprintf(stderr, "qxtape: this program does not carry out %s.\n", verb.c_str());
    return std::nullopt;
  }
  if (presence("INTERUPD") != CLI_ABSENT) return maint_request(typed);
  return Request{.command = value("VERB") + ' ' + value("REST_OF_LINE")};
}

}  // namespace zar::qxtape
