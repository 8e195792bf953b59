#include "command/zarparse.h"

#include <algorithm>

#include "command/disallows.h"
#include "command/keywords.h"
#include "command/parameters.h"
#include "command/synonyms.h"
#include "support/command_text.h"
#include "support/guarded.h"
#include "support/text.h"

namespace zar::cli {
namespace {

// REPORT to VOLSET_REPORT.
constexpr size_t kMostASynonymAdds = 7;

bool has_error_data(int32_t status) {
  return status != CLI_OK && status != CLI_UNKNOWN_COMMAND && status != CLI_NO_MEMORY &&
         status != CLI_END_OF_INPUT;
}

ParseResult call_definition(std::string line, cli_definition definition, void* context,
                            parse_key** tree) {
  parse_tree().add({nullptr, "_LINE", line});
  *tree = parse_tree().root();
  char* text = line.data();
  const int32_t status = definition(&text, context, tree);
  if (!has_error_data(status)) return {status};
  return {status, std::string(text_of(text))};
}

int32_t parse_against(const cld_cmd& command, char** text, int32_t* keyword_index) {
  try {
    parse_tree().add({nullptr, "_VERB", terminated(command.verb->name)});
    enter_parameters(command, *text ? Rest(*text) : std::nullopt, keyword_index);
    enter_absent_keywords(command.verbquals);
    check_disallows(command.disallows);
    return CLI_OK;
  } catch (const Refusal& refusal) {
    static std::string error_data;
    error_data = refusal.error_data;
    *text = error_data.data();
    return refusal.status;
  }
}

}  // namespace

ParseResult parse_line(std::string_view line, cli_definition definition, void* context,
                       parse_key** tree) {
  zarparse_delete_tree(tree);
  std::string command(stripped(line));
  if (command.empty()) return {CLI_NO_COMMAND};
  if (command.back() == kContinuationMark) command.back() = ' ';
  try {
    return call_definition(apply_synonym(command), definition, context, tree);
  } catch (const Refusal& refusal) {
    return {refusal.status, refusal.error_data};
  }
}

int32_t deliver(const ParseResult& result, char* command) {
  if (result.error_data && command) {
    const size_t longest =
        std::max<size_t>(text_of(command).size() + kMostASynonymAdds, CLI_ERROR_ROOM - 1);
    command[result.error_data->copy(command, longest)] = '\0';
  }
  return result.status;
}

}  // namespace zar::cli

using namespace zar;
using namespace zar::cli;

int32_t zarparse(char** line, cli_definition definition, void* context, char* continuation,
                 parse_key** tree) {
  const std::string_view text = stripped(text_of(*line));
  *continuation = text.ends_with(kContinuationMark) ? kContinuationMark : ' ';
  return guarded(CLI_NO_MEMORY,
                 [&] { return deliver(parse_line(text, definition, context, tree), *line); });
}

int32_t zarparse_text(const cld_cmd* command, char** text, parse_key** tree,
                      int32_t* keyword_index) {
  if (command->verb->nparms <= 0) return CLI_UNKNOWN_PARAMETER;
  const int32_t status =
      guarded(CLI_NO_MEMORY, [&] { return parse_against(*command, text, keyword_index); });
  if (!tree) return status;
  if (status == CLI_OK) {
    *tree = parse_tree().root();
  } else {
    zarparse_delete_tree(tree);
  }
  return status;
}

void zarparse_delete_tree(parse_key** tree) {
  parse_tree().clear();
  if (tree) *tree = nullptr;
}
