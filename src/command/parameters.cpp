#include "command/parameters.h"

#include "command/keywords.h"
#include "command/lookup.h"
#include "command/terminal.h"
#include "support/text.h"

namespace zar::cli {
namespace {

std::string ask(std::string_view prompt) {
  for (;;) {
    const TypedLine answer = read_line(prompt);
    if (answer.status != CLI_OK) throw Refusal(answer.status, answer.text);
    if (!answer.text.empty()) return answer.text;
  }
}

// Goes once through the parameter rows of a command.
class ParameterWalk {
 public:
  ParameterWalk(const cld_cmd& command, int32_t* keyword_index)
      : command_(command), keyword_index_(keyword_index) {}

  void enter_typed(Rest text) {
    while (text) {
      if (at_end()) throw Refusal(CLI_UNKNOWN_PARAMETER, *text);
      text = enter_one(*text);
      leave_row();
    }
  }

  void enter_missing() {
    while (!at_end()) {
      if (has(CLD_DEFAULT)) {
        const Rest value = default_text(command_.defaults, row().idx);
        parse_tree().add({nullptr, name(), value, Presence::kDefaulted});
        leave_row();
      } else if (has(CLD_PROMPT)) {
        enter_answer(ask(command_.prompts ? terminated(command_.prompts[row().idx]) : ""));
      } else {
        leave_row();
      }
    }
  }

 private:
  struct Edited {
    std::string value;
    const cld_kwdesc* qualifiers;
  };

  bool at_end() const { return current_ >= command_.verb->nparms; }
  const cld_parm& row() const { return command_.parms[current_]; }
  std::string_view name() const { return terminated(row().name); }
  bool has(cld_flag flag) const { return (row().flags & flag) != 0; }

  cld_parmdesc lists() const {
    return command_.parmdescs ? command_.parmdescs[current_] : cld_parmdesc{};
  }

  void leave_row() {
    enter_absent_keywords(lists().implied);
    ++current_;
  }

  void enter_answer(const std::string& answer) {
    try {
      enter_typed(answer);
    } catch (const Refusal& refusal) {
      throw Refusal(refusal.status, answer);
    }
  }

  // Gives the text of the next parameter.
  Rest enter_one(std::string_view text) {
    if (row().type == CLD_REST_OF_LINE) {
      parse_tree().add({nullptr, name(), text});
      return std::nullopt;
    }
    const auto [item, rest] = split(text, ' ');
    const ValueList values = has(CLD_LIST) ? split_list(item) : ValueList{{item}};
    const parse_key* key = nullptr;
    Edited edited{};
    for (const std::string_view value : values.items) {
      edited = edit(value);
      key = &parse_tree().add({nullptr, name(), edited.value, Presence::kTyped, values.kind});
    }
    return rest && edited.qualifiers ? enter_keywords(*key, *edited.qualifiers, *rest) : rest;
  }

  Edited edit(std::string_view value) const {
    if (row().type == CLD_KEYWORD) return edit_keyword(value);
    if (row().type == CLD_UPPER_CASE) return {upper(value), lists().qualifiers};
    if (row().type == CLD_NUMERIC) require_number(value, value);
    return {std::string(unquoted(value, row().type, value)), lists().qualifiers};
  }

  Edited edit_keyword(std::string_view word) const {
    const cld_kw* found = find_keyword(lists().values, word);
    if (!found) throw Refusal(CLI_INVALID_KEYWORD, word);
    if (keyword_index_) *keyword_index_ = found->idx;
    const cld_kwdesc* qualifiers = lists().qualifiers;
    return {std::string(terminated(found->name)), qualifiers ? &qualifiers[found->idx] : nullptr};
  }

  const cld_cmd& command_;
  int32_t* keyword_index_;
  int current_ = 0;
};

}  // namespace

void enter_parameters(const cld_cmd& command, Rest text, int32_t* keyword_index) {
  ParameterWalk walk(command, keyword_index);
  walk.enter_typed(text);
  walk.enter_missing();
}

}  // namespace zar::cli
