#include <cinttypes>
#include <concepts>
#include <cstdio>
#include <limits>
#include <vector>

#include "command/rights.h"
#include "links/caller_text.h"
#include "links/outcome.h"
#include "qx/common.h"
#include "qx/mount.h"
#include "support/guarded.h"
#include "zar/avr.h"

namespace zar::links {
namespace {

constexpr size_t kLongestName = 79;
constexpr size_t kLongestItem = std::numeric_limits<uint16_t>::max();
constexpr uint32_t kNamedMount = QX_MOUNT_REQUEST;
constexpr uint32_t kScratchMount = QX_MOUNT_REQUEST | QX_MOUNT_SCRATCH;

// The items point into this.
struct Mount {
  std::string_view device;
  std::string_view file;
  std::string_view volume;
  std::string_view label;
  uint32_t flags;
  uint32_t disposition;
  uint8_t residence;
  char protection;
  uint32_t site_1;
  uint32_t site_8;
  uint16_t site_14;
  uint32_t site_15;
  uint8_t site_19;
};

// It borrows the values that it is given.
class ItemList {
 public:
  explicit ItemList(const Mount& mount) {
    add(QX_MOUNT_DEVICE, mount.device);
    add(QX_MOUNT_DISPOSITION, mount.disposition);
    add(QX_MOUNT_RESIDENCE, mount.residence);
    add(QX_MOUNT_FLAGS, mount.flags);
    add(QX_MOUNT_FILE, mount.file);
    add_if_set(QX_MOUNT_VOLUME, mount.volume);
    add_if_set(QX_MOUNT_LABEL, mount.label);
    add_if_set(QX_MOUNT_SITE_1, mount.site_1);
    add_if_set(QX_MOUNT_SITE_8, mount.site_8);
    add_if_set(QX_MOUNT_SITE_14, mount.site_14);
    add_if_set(QX_MOUNT_SITE_19, mount.site_19);
    add(QX_MOUNT_PROTECTION, mount.protection);
    add_if_set(QX_MOUNT_SITE_15, mount.site_15);
    items_.emplace_back();
  }
  ItemList(const ItemList&) = delete;

  const qx_mount_item* items() const { return items_.data(); }

 private:
  void add(uint16_t code, std::string_view text) {
    items_.push_back({static_cast<uint16_t>(text.size()), code, text.data(), &return_length_});
  }

  void add(uint16_t code, const std::integral auto& number) {
    items_.push_back({sizeof number, code, &number, &return_length_});
  }

  template <class T>
  void add_if_set(uint16_t code, const T& value) {
    if (value != T{}) add(code, value);
  }

  std::vector<qx_mount_item> items_;
  uint32_t return_length_ = 0;
};

std::string_view if_given(const char* text) {
  return is_given(text) ? at_most(text, kLongestItem) : "";
}

char volpro_check() {
  const char* user = qx_set_user();
  feedback fb{};
  const bool asked = user && ok(security::Rights(user).check(fb, "ALTER VOLUME"));
  return asked && fb.fdbk == ZARSECURITY_GRANTED ? 'Y' : 'N';
}

void show_message(feedback& fb, MessageCode code) {
  assign_padded(fb.msg, message_text(code));
  std::printf("%.80s\n", fb.msg);
}

void show(const Mount& mount, const ItemList& list, feedback& fb) {
  show_message(fb, ZAR_AVR_DEBUG_MOUNT);
  show_message(fb, ZAR_AVR_DEBUG_DEVICE);
  std::printf("%s\n", std::string(mount.device).c_str());
  show_message(fb, ZAR_AVR_DEBUG_VOLUME);
  std::printf("   %s\n", mount.volume.empty() ? "SCRATCH" : std::string(mount.volume).c_str());
  std::printf("MOUNT ITEM LIST:\n");
  for (const qx_mount_item* item = list.items(); item->length != 0; ++item) {
    std::printf("CODE=%2d BUFLEN=%2d BUFADR=%" PRIdPTR " RETLEN=%" PRIdPTR "\n", item->code,
                item->length, reinterpret_cast<intptr_t>(item->buffer),
                reinterpret_cast<intptr_t>(item->return_length));
  }
}

}  // namespace
}  // namespace zar::links

uint32_t zar_avr_mount(const char* device, const char* volume, const char* file, const char* label,
                       uint32_t site_1, uint32_t site_8, uint32_t site_14, uint32_t disposition,
                       uint32_t site_19, uint32_t residence, uint32_t site_15, int32_t debug,
                       feedback* fb) {
  using namespace zar;
  using namespace zar::links;
  set_outcome(*fb, ZAR_SUCCESS, ZAR_AVR_ACCEPTED);
  const Status status = guarded(ZAR_FATAL, [&] {
    const Mount mount{.device = at_most(device, kLongestName),
                      .file = at_most(file, kLongestName),
                      .volume = if_given(volume),
                      .label = if_given(label),
                      .flags = is_given(volume) ? kNamedMount : kScratchMount,
                      .disposition = disposition,
                      .residence = static_cast<uint8_t>(residence),
                      .protection = volpro_check(),
                      .site_1 = site_1,
                      .site_8 = site_8,
                      .site_14 = static_cast<uint16_t>(site_14),
                      .site_15 = site_15,
                      .site_19 = static_cast<uint8_t>(site_19)};
    const ItemList list(mount);
    if (debug != 0) show(mount, list, *fb);
    return qxevb_mount(list.items());
  });
  return ok(status) ? status : fail(*fb, status, status);
}
