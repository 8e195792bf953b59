#include "update/language/definition.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "command/rows.h"
#include "support/guarded.h"
#include "support/text.h"
#include "update/language/syntax.h"

namespace zar::update {
namespace {

using namespace keywords;
using cli::keyword_list;

// A qualifier's place among the lists of keyword values, and among the default texts.
enum Slot : int16_t { kConfirmSlot, kLogSlot, kVerifySlot, kReplaceSlot, kSlots };

constexpr cld_kw kConfirm = {"CONFIRM", 4, CLD_DEFAULT | CLD_NEGATABLE, CLD_KEYWORD, kConfirmSlot};
constexpr cld_kw kLog = {"LOG", 3, CLD_DEFAULT | CLD_NEGATABLE, CLD_KEYWORD, kLogSlot};
constexpr cld_kw kVerify = {"VERIFY", 2, kRequired | kList | CLD_NEGATABLE, CLD_KEYWORD,
                            kVerifySlot};
constexpr cld_kw kReplace = {"REPLACE", 1, kRequired | kList, CLD_KEYWORD, kReplaceSlot};

constexpr cld_kw kNo = {"N", 1};
constexpr cld_kw kConfirmValues[] = {kNo, {"Y", 1}};
constexpr cld_kw kLogValues[] = {{"ALL", 1}, {"FAILED", 1}, kNo, {"SELECTED", 1}};
constexpr cld_text kDefaults[] = {"Y", "ALL"};
constexpr cld_prompt kPrompts[] = {"ENTER COMMAND > ", "WHAT ? > "};

// The parser would drop a field that has no value, and so verify or replace nothing.
void append_requiring_values(std::vector<cld_kw>& rows, std::span<const cld_kw> fields) {
  for (const cld_kw& field : fields) rows.emplace_back(field).flags = kRequired;
}

// The parser's rows for the qualifiers of one command.
class QualifierRows {
 public:
  explicit QualifierRows(const Syntax& syntax)
      : own_(syntax.qualifiers.begin(), syntax.qualifiers.end()) {
    if (syntax.common >= Common::kConfirmAndLog) own_.insert(own_.end(), {kConfirm, kLog});
    if (syntax.common >= Common::kVerify) add_verify(syntax.object);
    if (syntax.common >= Common::kReplace) add_replace(syntax.object);
    values_ = {keyword_list(kConfirmValues), keyword_list(kLogValues), keyword_list(verify_),
               keyword_list(replace_)};
  }
  QualifierRows(const QualifierRows&) = delete;

  cld_kwdesc descriptor() const { return keyword_list(own_, values_.data(), kDefaults); }

 private:
  void add_verify(const Object& object) {
    own_.push_back(kVerify);
    append_requiring_values(verify_, object.fields);
    append_requiring_values(verify_, kAuditFields);
    for (cld_kw& field : verify_) {
      if (std::ranges::count(object.unedited_in_verify, field.name) != 0) field.type = kQuoted;
    }
    verify_.push_back(kNo);
  }

  void add_replace(const Object& object) {
    own_.push_back(kReplace);
    append_requiring_values(replace_, object.fields);
  }

  std::vector<cld_kw> own_;
  std::vector<cld_kw> verify_;
  std::vector<cld_kw> replace_;
  std::array<cld_kwdesc, kSlots> values_{};
};

// The parser's rows for one verb, with all its objects.
class Definition {
 public:
  explicit Definition(std::string_view verb) {
    for (const Syntax& syntax : kCommands) {
      if (syntax.verb == verb) add_object(syntax);
    }
    assign_terminated(verb_.name, verb);
    verb_.nparms = objects_.empty() ? 1 : 2;
    assign_terminated(parameters_[1].name, object_parameter(verb));
  }

  int32_t parse(char** text, parse_key** tree) const {
    const cld_kwdesc objects = keyword_list(objects_);
    const cld_parmdesc descriptors[] = {{}, {.values = &objects, .qualifiers = qualifiers_.data()}};
    const cld_cmd command = {
        .verb = &verb_, .parms = parameters_, .parmdescs = descriptors, .prompts = kPrompts};
    return zarparse_text(&command, text, tree, nullptr);
  }

 private:
  void add_object(const Syntax& syntax) {
    objects_.emplace_back(syntax.object.word).idx = static_cast<int16_t>(qualifiers_.size());
    qualifiers_.push_back(rows_.emplace_back(syntax).descriptor());
  }

  cld_verb verb_{};
  cld_parm parameters_[2] = {{"VERB", CLD_PROMPT, CLD_TEXT, 0}, {"", CLD_PROMPT, CLD_KEYWORD, 1}};
  std::vector<cld_kw> objects_;
  std::vector<cld_kwdesc> qualifiers_;
  std::deque<QualifierRows> rows_;
};

}  // namespace

int32_t ZARUPDCL_CLD(char** text, void* /*context*/, parse_key** tree) {
  int32_t verb = 0;
  const int32_t found = zarfcmd(0, nullptr, cli::count_of(kVerbs), kVerbs, *text, &verb);
  if (found != CLI_OK) return found;
  return guarded(CLI_NO_MEMORY, [&] { return Definition(kVerbs[verb].name).parse(text, tree); });
}

}  // namespace zar::update
