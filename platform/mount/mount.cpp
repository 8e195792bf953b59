#include "qx/mount.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "qx/messages.h"
#include "support/guarded.h"
#include "support/text.h"
#include "zar/apimsgc.h"

namespace zar {
namespace {

constexpr uint16_t kText = 0;

struct ItemKind {
  qx_mount_code code;
  uint16_t width;  // of a number, or kText
  const char* name;
};

// In the order in which the operator reads them.
// clang-format off
constexpr ItemKind kItemKinds[] = {
    {QX_MOUNT_VOLUME,      kText, "volume"},
    {QX_MOUNT_DEVICE,      kText, "device"},
    {QX_MOUNT_FILE,        kText, "file"},
    {QX_MOUNT_LABEL,       kText, "label"},
    {QX_MOUNT_PROTECTION,  kText, "write"},
    {QX_MOUNT_DISPOSITION, 4,     "disposition"},
    {QX_MOUNT_RESIDENCE,   1,     "residence"},
    {QX_MOUNT_FLAGS,       4,     "flags"},
    {QX_MOUNT_SITE_1,      4,     "item1"},
    {QX_MOUNT_SITE_8,      4,     "item8"},
    {QX_MOUNT_SITE_14,     2,     "item14"},
    {QX_MOUNT_SITE_15,     4,     "item15"},
    {QX_MOUNT_SITE_19,     1,     "item19"},
};
// clang-format on

// The items that have a value, by code.
using Request = std::map<uint16_t, qx_mount_item>;

bool is_valid(const qx_mount_item& item) {
  const auto* kind = std::ranges::find(kItemKinds, item.code, &ItemKind::code);
  return kind != std::end(kItemKinds) && (kind->width == kText || kind->width == item.length) &&
         (item.buffer || item.length == 0);
}

template <class T>
T value_of(const qx_mount_item& item) {
  T value;
  std::memcpy(&value, item.buffer, sizeof value);
  return value;
}

std::string shown(const qx_mount_item& item, const ItemKind& kind) {
  switch (kind.width) {
    case kText: return {static_cast<const char*>(item.buffer), item.length};
    case sizeof(uint8_t): return std::to_string(value_of<uint8_t>(item));
    case sizeof(uint16_t): return std::to_string(value_of<uint16_t>(item));
    default: return std::to_string(value_of<uint32_t>(item));
  }
}

bool wants_scratch(const Request& request) {
  const auto flags = request.find(QX_MOUNT_FLAGS);
  return flags != request.end() && (value_of<uint32_t>(flags->second) & QX_MOUNT_SCRATCH) != 0;
}

uint32_t refuse(const std::string& reason) {
  const std::string line = "Mount request refused: " + reason;
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_ERROR, line.c_str());
  return ZAR_ERROR;
}

uint32_t announce(const Request& request) {
  std::string line = wants_scratch(request) ? "Mount a scratch tape:" : "Mount a tape:";
  for (const ItemKind& kind : kItemKinds) {
    if (const auto item = request.find(kind.code); item != request.end()) {
      line += formatted(" %s=%s", kind.name, shown(item->second, kind).c_str());
    }
  }
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_INFO, line.c_str());
  return ZAR_SUCCESS;
}

uint32_t request_mount(const qx_mount_item* items) {
  Request request;
  for (const auto* item = items; item && (item->length != 0 || item->code != 0); ++item) {
    if (!is_valid(*item)) return refuse(formatted("item %d is not valid", item->code));
    if (item->length != 0) request[item->code] = *item;
  }
  if (!request.contains(QX_MOUNT_DEVICE)) return refuse("it names no device");
  if (request.contains(QX_MOUNT_VOLUME) == wants_scratch(request)) {
    return refuse("it must ask for either a volume or a scratch tape");
  }
  return announce(request);
}

}  // namespace
}  // namespace zar

uint32_t qxevb_mount(const qx_mount_item* items) {
  return zar::guarded(ZAR_ERROR, [&] { return zar::request_mount(items); });
}
