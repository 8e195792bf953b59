#pragma once

#include "command/rows.h"
#include "command/rules.h"

// The verbs of the main tape command, and the rows that several of them have.
namespace zar::cli::tape {

extern const cld_cmd kMaint;
extern const cld_cmd kUpdateVerb;
extern const cld_cmd kSet;
extern const cld_cmd kClient;
extern const cld_cmd kServer;
extern const cld_cmd kShutdown;
extern const cld_cmd kTaper;
extern const cld_cmd kLabel;
extern const cld_cmd kFileReport;
extern const cld_cmd kInventoryReport;
extern const cld_cmd kVolsetReport;
extern const cld_cmd kMount;
extern const cld_cmd kDbscratch;

inline constexpr uint8_t kOptional = 0;
inline constexpr uint8_t kRequiredList = CLD_REQUIRED | CLD_LIST;
inline constexpr uint8_t kSwitch = CLD_DEFAULT | CLD_NEGATABLE;

inline constexpr cld_parm kVerbParameter = {"VERB", CLD_PROMPT, CLD_TEXT, 0};
inline constexpr cld_prompt kObjectPrompts[] = {"ENTER COMMAND > ", "OBJECT ? > "};

inline constexpr cld_kw kNoYes[] = {{"N", 1}, {"Y", 1}};
inline constexpr cld_kw kTraceModes[] = {{"B", 1, kOptional, CLD_QUOTED_TEXT},
                                         {"C", 1, kOptional, CLD_QUOTED_TEXT},
                                         {"D", 1, kOptional, CLD_QUOTED_TEXT},
                                         {"N", 1, kOptional, CLD_QUOTED_TEXT},
                                         {"Y", 1, kOptional, CLD_QUOTED_TEXT}};

// A verb that has qualifiers and no other parameter.
class PlainVerb {
 public:
  constexpr PlainVerb(cld_verb verb, cld_kwdesc qualifiers)
      : verb_(verb), qualifiers_(qualifiers), lists_{.qualifiers = &qualifiers_} {
    verb_.nparms = 1;
  }
  PlainVerb(const PlainVerb&) = delete;

  constexpr cld_cmd command(const cld_dalist* rules = nullptr,
                            const cld_prompt* prompts = nullptr) const {
    return {.verb = &verb_,
            .parms = &kVerbParameter,
            .parmdescs = &lists_,
            .prompts = prompts,
            .disallows = rules};
  }

 private:
  cld_verb verb_;
  cld_kwdesc qualifiers_;
  cld_parmdesc lists_;
};

}  // namespace zar::cli::tape
