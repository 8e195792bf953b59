#include "database/dialect.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "database/sqlite.h"
#include "support/text.h"

namespace zar::sql {
namespace {

constexpr std::pair<std::string_view, Verb> kVerbs[] = {
    {"SELECT ", Verb::kSelect},
    {"INSERT ", Verb::kInsert},
    {"UPDATE ", Verb::kUpdateOrDelete},
    {"DELETE ", Verb::kUpdateOrDelete},
    {"BEGIN WORK MULTI TRANSIENT ", Verb::kBegin},
    {"BEGIN WORK MULTI ", Verb::kBeginLocked},
    {"BEGIN ", Verb::kBegin},
    {"COMMIT ", Verb::kCommit},
    {"ROLLBACK ", Verb::kRollback}};

// After these a column is expected, so "where" is the run-status column and not the keyword.
constexpr std::string_view kBeforeColumn[] = {"SELECT", "DISTINCT", "SET", "WHERE", "AND", "OR",
                                              "NOT",    "BY",       ",",   "(",     "."};

// In double quotes, SQLite would take it for a text in a table that has no such column.
constexpr std::string_view kWhereColumn = "[where]";

constexpr bool is_word_character(char c) { return is_alphanumeric(c) || c == '_'; }
constexpr bool is_comparison(char c) { return c == '<' || c == '>' || c == '=' || c == '!'; }

Verb verb_of(std::string_view shape) {
  for (const auto& [start, verb] : kVerbs) {
    if (equals_ignoring_case(shape.substr(0, start.size()), start)) return verb;
  }
  throw Refusal("not a statement that the catalogue takes");
}

class Translator {
 public:
  explicit Translator(std::string_view text) : rest_(text) {
    shape_.reserve(2 * text.size());
    parameters_.reserve(std::ranges::count(text, ',') + 2);
  }

  Translation run() && {
    for (take_while(is_space); !rest_.empty() && !take(rest_, ";"); take_while(is_space)) token();
    take_while(is_space);
    if (!rest_.empty()) throw Refusal("text follows the end of the statement");
    return {verb_of(shape_), std::move(shape_), std::move(parameters_)};
  }

 private:
  void token() {
    const char first = rest_.front();
    if (take(rest_, "'")) return text_literal();
    if (is_digit(first) || (first == '.' && rest_.size() > 1 && is_digit(rest_[1])))
      return number();
    if (is_word_character(first)) return word();
    if (is_comparison(first)) return emit(take_while(is_comparison));
    if (std::string_view("(),.*+-/").find(first) == std::string_view::npos) {
      throw Refusal(formatted("the character 0x%02X has no place in SQL", first & 0xFF));
    }
    emit(rest_.substr(0, 1));
    rest_.remove_prefix(1);
  }

  void text_literal() {
    std::string text;
    while (true) {
      text += take_while([](char c) { return c != '\''; });
      if (!take(rest_, "'")) throw Refusal("a text literal is not closed");
      if (!take(rest_, "'")) break;
      text += '\'';
    }
    text.resize(text.find_last_not_of(' ') + 1);
    bind(std::move(text));
  }

  // A number after ORDER BY or GROUP BY counts columns, which a parameter cannot.
  void number() {
    const std::string_view digits =
        take_while([](char c) { return is_word_character(c) || c == '.'; });
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (after_by_ || error != std::errc() || end != digits.end()) return emit(digits);
    bind(value);
  }

  void word() {
    const std::string_view name = take_while(is_word_character);
    const auto is = [&](std::string_view other) { return equals_ignoring_case(name, other); };
    if (is("qx_zar") && take(rest_, ".")) return;
    if (is("system") && take(rest_, ".")) {
      shape_ += "system_";
      return emit(take_while(is_word_character));
    }
    after_by_ = after_by_ || is("BY");
    emit(is("where") && expects_column() ? kWhereColumn : name);
  }

  bool expects_column() const {
    return std::ranges::any_of(kBeforeColumn, [&](std::string_view token) {
      return equals_ignoring_case(previous_, token);
    });
  }

  void bind(auto value) {
    parameters_.emplace_back(std::move(value));
    emit("?");
  }

  void emit(std::string_view token) {
    shape_.append(token) += ' ';
    previous_ = token;
  }

  template <class Test>
  std::string_view take_while(Test test) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, test));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
  std::string_view previous_;
  bool after_by_ = false;
  std::string shape_;
  std::vector<Parameter> parameters_;
};

}  // namespace

Translation translate(std::string_view text) { return Translator(text).run(); }

}  // namespace zar::sql
