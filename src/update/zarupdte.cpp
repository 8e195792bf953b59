#include "zar/zarupdte.h"

#include <cstdarg>
#include <memory>
#include <utility>

#include "runtime/arguments.h"
#include "runtime/messages.h"
#include "support/guarded.h"
#include "update/interrupt.h"
#include "update/language/command_line.h"
#include "update/operations/operations.h"
#include "update/session.h"

namespace zar::update {
namespace {

template <class Body>
Status guarded_update(feedback& fb, Body body) {
  const auto out_of_memory = [&] {
    set_outcome(fb, ZAR_FATAL, ZAR_UPD_NO_MEMORY);
    updte_display_message(fb);
    return fb.rc;
  };
  return guarded(out_of_memory, body);
}

Status run_command(Session& session, feedback& fb, const std::optional<CommandName>& name) {
  forget_interrupt();
  if (!name) {
    report(fb, ZAR_UPD_COMMAND_NOT_PARSED);
    return ZARUPDTE_NO_COMMAND;
  }
  return name->is_exit() ? ZAR_SUCCESS : dispatch(session, fb, *name);
}

Status run_interactively(Session& session, feedback& fb) {
  while (true) {
    const auto name = read_command();
    const Status status = run_command(session, fb, name);
    if (status == ZAR_FATAL || status == ZAR_SEVERE || (name && name->is_exit())) return status;
  }
}

Status open_with(void** handle_pp, feedback* fb, Arguments& arguments) {
  const int test_mode = arguments.next<int>();
  const int confirm = arguments.next<int>();
  const int log = arguments.next<int>();
  const char* user = arguments.next<const char*>();
  const char* date_format = arguments.next<const char*>();
  const char* trace_mode = arguments.next<const char*>();
  return updte_open(handle_pp, fb, test_mode, confirm, log, user, date_format, trace_mode);
}

}  // namespace
}  // namespace zar::update

using namespace zar;
using namespace zar::update;

uint32_t zarupdte(void** handle_pp, feedback* fb, int function, ...) {
  va_list list;
  va_start(list, function);
  Arguments arguments(list);
  va_end(list);
  switch (function) {
    case ZARUPDTE_OPEN: return open_with(handle_pp, fb, arguments);
    case ZARUPDTE_CLOSE: return updte_close(handle_pp, fb);
    case ZARUPDTE_PROCESS:
      catch_interrupts();
      return updte_process(handle_pp, fb, arguments.next<const char*>());
    default: return guarded_update(*fb, [&] { return report(*fb, ZAR_UPD_UNKNOWN_FUNCTION); });
  }
}

uint32_t updte_open(void** handle_pp, feedback* fb, int test_mode, int confirm, int log,
                    const char* user, const char* date_format, const char* trace_mode) {
  *handle_pp = nullptr;
  return guarded_update(*fb, [&]() -> Status {
    auto session = std::make_unique<Session>(SessionOptions{
        test_mode != 0, confirm != 0, static_cast<char>(log), std::string(text_of(user)),
        std::string(text_of(date_format)), std::string(text_of(trace_mode))});
    ZAR_TRY(session->open(*fb));
    *handle_pp = session.release();
    return ZAR_SUCCESS;
  });
}

uint32_t updte_close(void** handle_pp, feedback* fb) {
  delete static_cast<Session*>(std::exchange(*handle_pp, nullptr));
  return set_outcome(*fb, ZAR_SUCCESS, ZAR_SUCCESS);
}

uint32_t updte_process(void** handle_pp, feedback* fb, const char* command) {
  return guarded_update(*fb, [&] {
    auto* session = static_cast<Session*>(*handle_pp);
    if (!session) return report(*fb, ZAR_UPD_CATALOGUE_NOT_OPEN);
    if (text_of(command).empty()) return run_interactively(*session, *fb);
    return run_command(*session, *fb, parse_command(command));
  });
}
