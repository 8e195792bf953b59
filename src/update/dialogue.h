#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/sql.h"
#include "zar/feedback.h"

namespace zar::update {

// The one word of `words` that begins with `typed`; nothing when none or several do.
std::optional<std::string_view> updte_seek_unique(std::string_view typed,
                                                  List<std::string_view> words);

enum class Answer : char { kAll = 'A', kNo = 'N', kQuit = 'Q', kYes = 'Y' };

// Asks until it is answered. The end of the input is QUIT.
Answer updte_ask_confirm(std::string_view prompt);

// Writes the prompt to standard error and gives the line typed in upper case; nothing at the end
// of the input.
std::optional<std::string> ask(std::string_view prompt);

// These write to standard error.
void updte_log_message(std::string_view line);
void updte_display_message(const feedback& fb);

}  // namespace zar::update
