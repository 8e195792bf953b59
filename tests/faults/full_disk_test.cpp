#include <regex>
#include <string_view>

#include "support/text.h"
#include "tests/faults/small_disk.h"
#include "tests/update/qxtape.h"
#include "zar/logical.h"

namespace zar::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Lt;
using Serials = std::vector<std::string>;

// Without the filler, room for the catalogue of the whole range and for its write-ahead log.
constexpr size_t kDiskSize = 8 << 20;
// Room for a few serials: the range fills it long before its end.
constexpr size_t kRoom = 256 << 10;
constexpr int kSerials = 500;

constexpr const char* kOptions = "tape/data/LNM_TABLE";
constexpr std::string_view kOption = "QX_ZAR_LAB";
constexpr std::string_view kOptionBefore = "QX_ZAR_LAB N\n";
constexpr std::string_view kOptionAfter = "QX_ZAR_LAB Y\n";

class FullDisk : public Qxtape {
 protected:
  bool change_option() const {
    const uint32_t attributes = ZAR_LNM_CASE_BLIND;
    const str_dsc table = {9, 1, 1, "LNM_TABLE"};
    const str_dsc name = {static_cast<uint16_t>(kOption.size()), 1, 1, kOption.data()};
    char value[] = {'Y'};
    uint32_t length = 0;
    const item_list items[] = {{sizeof value, ZAR_ITEM_VALUE, value, &length}, {}};
    return sys_crelnm(&attributes, &table, &name, 0, items) == ZAR_SYS_DONE;
  }

  Serials in_catalogue(const std::string& column, const std::string& table) const {
    return site.sql("SELECT " + column + " FROM " + table + " ORDER BY 1");
  }
};

Serials performed(const std::string& told) {
  static const std::regex line("CREATE VOLUME performed for VOLSER=(\\w+)\\.");
  Serials serials;
  for (auto match = std::sregex_iterator(told.begin(), told.end(), line);
       match != std::sregex_iterator(); ++match) {
    serials.push_back((*match)[1]);
  }
  return serials;
}

Serials the_range() {
  Serials serials;
  for (int number = 1; number <= kSerials; ++number) serials.push_back(formatted("AB%04d", number));
  return serials;
}

TEST_F(FullDisk, TheOperatorReadsWhyAndFinishesTheWorkOnceThereIsRoom) {
  on_small_disk(site.path("tape/data"), kDiskSize, [&](const SmallDisk& disk) {
    const std::string create = formatted("CREATE VOLUME VOLSER=AB0001:%d MEDIA=CART", kSerials);
    given("MAINT EXIT");
    const std::string options = site.read(kOptions);
    ASSERT_THAT(options, HasSubstr(std::string(kOptionBefore)));

    disk.fill(kRoom);
    const Outcome full = qxtape(create);
    disk.fill();
    EXPECT_FALSE(change_option());
    EXPECT_EQ(site.read(kOptions), options);
    disk.empty();

    EXPECT_THAT(full, Ends(2, HasSubstr("database or disk is full")));
    const Serials made = performed(full.err);
    EXPECT_THAT(made.size(), AllOf(Gt(0u), Lt(size_t{kSerials})));
    EXPECT_EQ(in_catalogue("volser", "zar_vol"), made);
    EXPECT_EQ(in_catalogue("fstvol", "zar_volset"), made);
    EXPECT_THAT(site.sql("PRAGMA integrity_check"), ElementsAre("ok"));

    const int64_t there = static_cast<int64_t>(made.size());
    EXPECT_THAT(qxtape(create),
                Ends(2, HasSubstr(shown(ZAR_UPD_CREATE_TOTALS, {kSerials - there, there}))));
    EXPECT_EQ(in_catalogue("volser", "zar_vol"), the_range());
    EXPECT_EQ(in_catalogue("fstvol", "zar_volset"), the_range());
    EXPECT_TRUE(change_option());
    std::string changed = options;
    changed.erase(changed.find(kOptionBefore), kOptionBefore.size());
    EXPECT_EQ(site.read(kOptions), changed.append(kOptionAfter));
  });
}

}  // namespace
}  // namespace zar::test
