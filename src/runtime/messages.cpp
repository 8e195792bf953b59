#include "runtime/messages.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "qx/messages.h"
#include "support/guarded.h"
#include "support/text.h"

namespace zar {
namespace {

constexpr size_t kLongestLogLine = 255;
constexpr std::array<Status, 6> kLibraryStatuses = {ZAR_WARNING, ZAR_SUCCESS, ZAR_ERROR,
                                                    ZAR_INFO,    ZAR_FATAL,   ZAR_SEVERE};

struct Lookup {
  explicit Lookup(MessageCode code, const uintptr_t* words = nullptr, Status caller = ZAR_ERROR)
      : message{caller, code, {}}, status(qxrmsgv(__FILE__, __LINE__, &message, words, 1)) {}

  std::string_view text() const { return terminated(message.text); }

  qx_message message;
  Status status;
};

// `text` is the finished text of the code in `fb`.
Status announce(feedback& fb, std::string_view text) {
  fb.rc = status_of(fb.fdbk);
  if (ok(fb.rc)) {
    assign_terminated(fb.msg, text);
  } else {
    assign_terminated(fb.msg, trimmed(text.substr(0, sizeof fb.msg - 1)));
    std::fprintf(stderr, "\n%.79s\n\n", fb.msg);
  }
  return fb.rc;
}

void log_line(int flags, std::string_view text, Origin origin) {
  text = text.substr(0, kLongestLogLine);
  text = text.substr(0, text.find_last_not_of(" \n") + 1);
  char line[kLongestLogLine + 2];
  assign_terminated(line, text);
  line[text.size()] = '\n';
  QXmsgf(QX_LOG_CATEGORY, origin.line, origin.file, 0, flags, line);
}

}  // namespace

std::string message_text(MessageCode code, MessageArguments arguments) {
  return fill_conversions(Lookup(code).text(), arguments);
}

Status set_outcome(feedback& fb, Status status, MessageCode code, MessageArguments arguments) {
  if (arguments.size() == 0) {
    assign_padded(fb.msg, Lookup(code).text());
  } else {
    assign_padded(fb.msg, message_text(code, arguments));
  }
  fb.fdbk = code;
  return fb.rc = status;
}

Status report(feedback& fb, MessageCode code, MessageArguments arguments) {
  const std::string text = message_text(code, arguments);
  fb.fdbk = code;
  return announce(fb, text);
}

Status report(MessageCode code, MessageArguments arguments) {
  feedback own{};
  return report(own, code, arguments);
}

void log_error(std::string_view text, Origin origin) { log_line(QX_LOG_ERROR, text, origin); }

void log_info(std::string_view text, Origin origin) { log_line(QX_LOG_INFO, text, origin); }

void log_error(MessageCode code, MessageArguments arguments, Origin origin) {
  log_error(message_text(code, arguments), origin);
}

}  // namespace zar

using namespace zar;

uint32_t zarmsg(feedback* fb) {
  const Lookup found(fb->fdbk, nullptr, fb->rc);
  assign_padded(fb->msg, found.text());
  fb->msg[sizeof fb->msg - 1] = '\0';
  return found.status;
}

uint32_t zarcmsgp(feedback* fb, int32_t count, ...) {
  if (count < 0) {
    char text[sizeof fb->msg];
    std::snprintf(text, sizeof text, "ZARCMSGP: Invalid parm count, count = %d\n", count);
    assign_padded(fb->msg, terminated(text));
    return ZAR_FATAL;
  }

  uintptr_t error_parms[QX_MESSAGE_ARGUMENTS] = {};
  va_list arguments;
  va_start(arguments, count);
  std::generate_n(error_parms, std::min<int32_t>(count, QX_MESSAGE_ARGUMENTS),
                  [&] { return va_arg(arguments, uintptr_t); });
  va_end(arguments);

  const Lookup found(fb->fdbk, count > 0 ? error_parms : nullptr);
  if (ok(found.status)) return announce(*fb, found.text());
  assign_terminated(fb->msg, found.text());
  if (std::ranges::count(kLibraryStatuses, found.status) != 0) fb->rc = found.status;
  return ZAR_SUCCESS;
}

int32_t printError(uint32_t code, uintptr_t argument) {
  guarded([&] { log_error(Lookup(code).text()); },
          [&] { log_error(code, {MessageArgument::Word{argument}}); });
  return 1;
}

uint32_t zar_error(feedback* fb, uint32_t code, uintptr_t argument) {
  fb->fdbk = code;
  zarmsg(fb);
  printError(code, argument);
  return fb->rc;
}
