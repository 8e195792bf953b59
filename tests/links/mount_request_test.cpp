#include <gmock/gmock.h>

#include "qx/mount.h"
#include "support/text.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "tests/support/wrap.h"
#include "zar/avr.h"

namespace {

// The last item list, as "code/length " for each item.
std::string items_seen;

}  // namespace

uint32_t qxevb_mount(const qx_mount_item* items) {
  items_seen.clear();
  for (const qx_mount_item* item = items; item->code != 0; ++item) {
    items_seen += zar::formatted("%d/%d ", item->code, item->length);
  }
  return REAL_CALL(qxevb_mount)(items);
}

namespace zar::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class MountRequest : public ::testing::Test {
 protected:
  uint32_t mount_scratch(const char* device = "rmt0", const char* file = "", int32_t debug = 0) {
    return zar_avr_mount(device, " ", file, nullptr, 0, 0, 0x10000, 0, 0x100, 0, 0, debug, &fb_);
  }

  Site site_;
  feedback fb_{};
};

TEST_F(MountRequest, BringsEachRequestToTheOperator) {
  EXPECT_EQ(mount_scratch("rmt0", std::string(200, 'F').c_str()), ZAR_SUCCESS);
  EXPECT_EQ(items_seen, "4/4 12/4 13/1 5/4 11/79 16/1 ");
  EXPECT_THAT(site_.message_log(), ContainsRegex("Mount a scratch tape: .* flags=8194\n"));

  EXPECT_EQ(zar_avr_mount("rmt1", "AB0001", "PAY.DAT", "AL3", 5, 6, 7, 8, 9, 10, 11, 0, &fb_),
            ZAR_SUCCESS);
  EXPECT_EQ(fb_.fdbk, ZAR_AVR_ACCEPTED);
  EXPECT_EQ(items_seen, "4/4 12/4 13/1 5/4 11/7 9/6 10/3 1/4 8/4 14/2 19/1 16/1 15/4 ");
  EXPECT_THAT(site_.message_log(),
              EndsWith("Mount a tape: volume=AB0001 device=rmt1 file=PAY.DAT label=AL3 write=Y "
                       "disposition=8 residence=10 flags=2 item1=5 item8=6 item14=7 item15=11 "
                       "item19=9\n"));
}

TEST_F(MountRequest, TheRightToWriteIsLookedUpEachTime) {
  site_.write("tape/data/access.rules", "permit nobody-else * *\n");
  mount_scratch();
  EXPECT_THAT(site_.message_log(), HasSubstr("write=N"));
  site_.write("tape/data/access.rules", "permit * QX-TAPE-VOLUME *\n");
  mount_scratch();
  EXPECT_THAT(site_.message_log(), HasSubstr("write=Y"));
}

TEST_F(MountRequest, ARefusalReachesTheFeedbackArea) {
  EXPECT_EQ(mount_scratch(""), ZAR_ERROR);
  EXPECT_EQ(fb_.rc, ZAR_ERROR);
  EXPECT_THAT(site_.message_log(), HasSubstr("names no device"));
}

TEST_F(MountRequest, TheDebugListingStopsAtAnEmptyItem) {
  const Terminal terminal;
  mount_scratch("rmt0", "", 1);
  EXPECT_THAT(terminal.out(),
              ContainsRegex("\nrmt0\nVolume: {73}\n   SCRATCH\nMOUNT ITEM LIST:\n"
                            "(CODE=.. BUFLEN= . BUFADR=[0-9]+ RETLEN=[0-9]+\n){4}$"));
}

}  // namespace
}  // namespace zar::test
