#include <optional>
#include <string_view>
#include <vector>

#include "qx/messages.h"
#include "support/conversions.h"
#include "support/guarded.h"
#include "support/text.h"
#include "zar/apimsgc.h"

namespace zar {
namespace {

constexpr size_t kTextRoom = sizeof(qx_message::text);

#define ZAR_MESSAGE(name, code, text) \
  static_assert(sizeof(text) <= kTextRoom, "the text of " #name " is too long");
#include "zar/messages.def"
#undef ZAR_MESSAGE

// A switch, so that a code given twice does not compile.
std::optional<std::string_view> find_text(uint32_t wanted) {
  switch (wanted) {
#define ZAR_MESSAGE(name, code, text) \
  case (code):                        \
    return (text);
#include "zar/messages.def"
#undef ZAR_MESSAGE
    default: return std::nullopt;
  }
}

std::string filled(std::string_view text, std::span<const uintptr_t> words) {
  std::vector<MessageArgument> arguments;
  for (const uintptr_t word : words) arguments.emplace_back(MessageArgument::Word{word});
  return fill_conversions(text, arguments);
}

uint32_t look_up(qx_message& message, const uintptr_t* words) {
  const auto text = find_text(message.code);
  if (!text) {
    assign_terminated(message.text, formatted("No text for message code %08X", message.code));
    return ZAR_ERROR;
  }
  assign_terminated(message.text, *text);
  if (words) assign_terminated(message.text, filled(*text, {words, QX_MESSAGE_ARGUMENTS}));
  return ZAR_SUCCESS;
}

}  // namespace
}  // namespace zar

uint32_t qxrmsgv(const char*, int, qx_message* message, const uintptr_t* arguments, int) {
  return zar::guarded(ZAR_FATAL, [&] { return zar::look_up(*message, arguments); });
}
