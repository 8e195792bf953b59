#include <cstdio>
#include <new>
#include <span>

#include "links/caller_text.h"
#include "links/outcome.h"
#include "qx/operator.h"
#include "zar/zarwto.h"

namespace zar::links {
namespace {

constexpr size_t kLongestLine = 253;
constexpr uint32_t kOpenMark = 1;
constexpr int32_t kBytesInDumpLine = 8;

struct WtoHandle {
  const WtoHandle* self = this;
  uint32_t mark = kOpenMark;
  uint32_t reserved = 0;
};

using Lines = std::span<const char* const>;

bool is_open(void* const* handle_pp) {
  const auto* handle = handle_pp ? static_cast<const WtoHandle*>(*handle_pp) : nullptr;
  return handle && handle->self == handle && handle->mark == kOpenMark;
}

MessageCode open_handle(void** handle_pp) {
  if (!handle_pp) return ZAR_WTO_INVALID_HANDLE;
  auto* handle = new (std::nothrow) WtoHandle;
  if (!handle) return ZAR_WTO_NO_MEMORY;
  *handle_pp = handle;
  return ZAR_WTO_DONE;
}

MessageCode close_handle(void** handle_pp) {
  delete static_cast<WtoHandle*>(*handle_pp);
  *handle_pp = nullptr;
  return ZAR_WTO_DONE;
}

Lines lines_of(const zarwto_request& request) {
  size_t count = 0;
  while (request.lines && request.lines[count]) ++count;
  return {request.lines, count};
}

MessageCode write_lines(Lines lines) {
  for (const char* line : lines) log_error(at_most(line, kLongestLine));
  return ZAR_WTO_DONE;
}

MessageCode ask(zarwto_request& request) {
  if (request.reply_option && request.other_reply_option) return ZAR_WTO_BOTH_REPLY_OPTIONS;
  const Lines lines = lines_of(request);
  if (lines.empty()) return ZAR_WTO_INVALID_OPERATION;
  write_lines(lines.first(lines.size() - 1));

  char question[kLongestLine + 1];
  assign_terminated(question, at_most(lines.back(), kLongestLine));
  request.reply_id =
      QXwtor(question, request.route, request.descriptor, request.reply_option, 0, 0);
  return ZAR_WTO_DONE;
}

MessageCode cancel(int32_t reply_id) {
  char reply[kLongestLine + 1];
  std::snprintf(reply, sizeof reply, "%d Cancelled, CLIENT shutdown in progress", reply_id);
  QXreply(reply, 0);
  return ZAR_WTO_DONE;
}

MessageCode perform(void** handle_pp, zarwto_request* request, int32_t operation) {
  if (operation == ZARWTO_OPEN) return open_handle(handle_pp);
  if (!is_open(handle_pp)) return ZAR_WTO_INVALID_HANDLE;
  if (operation == ZARWTO_CLOSE) return close_handle(handle_pp);
  if (!request) return ZAR_WTO_INVALID_OPERATION;
  switch (operation) {
    case ZARWTO_WRITE: return write_lines(lines_of(*request));
    case ZARWTO_ASK: return ask(*request);
    case ZARWTO_CANCEL: return cancel(request->reply_id);
    default: return ZAR_WTO_INVALID_OPERATION;
  }
}

}  // namespace
}  // namespace zar::links

using namespace zar;
using namespace zar::links;

uint32_t zarwto(void** handle_pp, feedback* fb, zarwto_request* request, int32_t operation) {
  const MessageCode code = perform(handle_pp, request, operation);
  return code == ZAR_WTO_DONE ? set_outcome(*fb, ZAR_SUCCESS, code) : fail(*fb, ZAR_FATAL, code);
}

void wto_dump(const char* title, const void* buffer, int32_t length) {
  std::printf("%s\n", title ? title : "");
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  for (int32_t offset = 0; offset < length; ++offset) {
    if (offset % kBytesInDumpLine == 0) std::printf("%05d ", offset);
    std::printf(" %02X", bytes[offset]);
    if ((offset + 1) % kBytesInDumpLine == 0 || offset + 1 == length) std::putchar('\n');
  }
}
