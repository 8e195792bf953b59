#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/status.h"
#include "support/conversions.h"

// The message routines as the library itself calls them. The arguments carry their types, so a
// text and its caller cannot disagree about one:  report(fb, code, {volume.volser, count}).
namespace zar {

using MessageArguments = std::initializer_list<MessageArgument>;

// The catalogue's text for `code`, with its conversions filled.
std::string message_text(MessageCode code, MessageArguments arguments = {});

// Fills the whole feedback area, the text padded, and returns `status`. Shows nothing.
// Without arguments it needs no memory, so it can report the want of it.
Status set_outcome(feedback& fb, Status status, MessageCode code, MessageArguments arguments = {});

// As zarcmsgp: fills the area, takes the status from the code's severity, and shows the text on
// standard error unless that is success. Returns the status.
Status report(feedback& fb, MessageCode code, MessageArguments arguments = {});
Status report(MessageCode code, MessageArguments arguments = {});

// The place in the source that a line of the message log comes from.
struct Origin {
  Origin(const char* in = __builtin_FILE(), int at = __builtin_LINE()) : file(in), line(at) {}
  const char* file;
  int line;
};

// One line for the message log: at most 255 characters of `text`, ended by exactly one newline.
void log_error(std::string_view text, Origin origin = {});
void log_info(std::string_view text, Origin origin = {});

// As printError.
void log_error(MessageCode code, MessageArguments arguments = {}, Origin origin = {});

}  // namespace zar
