#include "runtime/logical_names.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <deque>

#include "tests/support/process.h"
#include "tests/support/site.h"
#include "zar/logical.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

constexpr str_dsc kTable = {9, 1, 1, "LNM_TABLE"};
constexpr const char* kFile = "tape/data/LNM_TABLE";

using Call = decltype(&sys_trnlnm);

// What the call leaves of `buffer` in its item; nothing when it is not done.
std::optional<std::string> call(Call service, const std::string& name, std::string buffer = "",
                                uint32_t attributes = ZAR_LNM_CASE_BLIND) {
  const str_dsc descriptor = {static_cast<uint16_t>(name.size()), 1, 1, name.c_str()};
  auto length = static_cast<uint32_t>(buffer.size());
  const item_list items[] = {
      {static_cast<uint16_t>(buffer.size()), ZAR_ITEM_VALUE, buffer.data(), &length}, {}};
  if (service(&attributes, &kTable, &descriptor, 0, items) == ZAR_SYS_NOT_DONE) return {};
  return buffer.substr(0, length);
}

TEST(LogicalNames, TheFirstLineOfANameIsItsTranslation) {
  const Site site;
  site.write(kFile, "\n \nNAM short\n\tNAME  \"two words\" rest\r\nNAME later\nBARE\nLAST end");
  const std::string room(20, '?');
  EXPECT_EQ(call(sys_trnlnm, "name", room), "two words");
  EXPECT_EQ(call(sys_trnlnm, "NAME", "????", 0), "two ");
  EXPECT_EQ(call(sys_trnlnm, "BARE", room), "");
  EXPECT_EQ(call(sys_trnlnm, "LAST", room), "end");
  EXPECT_FALSE(call(sys_trnlnm, "name", room, 0));
  EXPECT_FALSE(call(sys_trnlnm, "NAMES", room));
  fs::remove(site.path(kFile));
  EXPECT_FALSE(call(sys_trnlnm, "NAME", room));
}

TEST(LogicalNames, ARedefinedNameMovesToTheEndAndGivesItsOldValue) {
  const Site site;
  site.write(kFile, "A old\n\nA older\nB unended");
  EXPECT_EQ(call(sys_crelnm, "A", "two words"), "old");
  EXPECT_EQ(site.read(kFile), "\nB unended\nA \"two words\"\n");
}

TEST(LogicalNames, DeletionTakesTheFirstLineThatIsSpeltTheSame) {
  const Site site;
  site.write(kFile, "a 1\nA 2\nA 3\n");
  EXPECT_TRUE(call(sys_dellnm, "A"));
  EXPECT_FALSE(call(sys_dellnm, "B"));
  EXPECT_EQ(site.read(kFile), "a 1\nA 3\n");
  fs::remove(site.path(kFile));
  EXPECT_FALSE(call(sys_dellnm, "A"));
  EXPECT_FALSE(fs::exists(site.path(kFile)));
}

TEST(LogicalNames, WhatWouldNotReadBackIsRefused) {
  const Site site;
  site.write(kFile, "A 1\n");
  const std::pair<std::string, std::string> cases[] = {
      {"A", "x\nB y"}, {"A", "x\n"}, {"A", "x\ty"}, {"A", "say \"x\""},          {"A", "\"x"},
      {"A B", "x"},    {"", "x"},    {"A\n", "x"},  {"A", std::string(253, 'x')}};
  for (const auto& [name, value] : cases) EXPECT_FALSE(call(sys_crelnm, name, value)) << value;
  EXPECT_EQ(site.read(kFile), "A 1\n");
  EXPECT_TRUE(call(sys_crelnm, "A", std::string(252, 'x')));
}

TEST(LogicalNames, AChangeKeepsTheFilesModeAndALinkToIt) {
  const Site site;
  constexpr auto kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::rename(site.path(kFile), site.path("options"));
  fs::create_symlink(site.path("options"), site.path(kFile));
  fs::permissions(site.path("options"), kMode);
  EXPECT_TRUE(call(sys_crelnm, "A", "1"));
  EXPECT_TRUE(site.read("options").ends_with("\nA 1\n"));
  EXPECT_EQ(fs::status(site.path("options")).permissions(), kMode);
}

TEST(LogicalNames, AFullDiskLosesNothing) {
  const Site site;
  const std::string before = site.read(kFile);
  Process writer([] {
    const rlimit few_bytes = {16, 16};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &few_bytes);
    return call(sys_crelnm, "QX_ZAR_LAB", "Y") || call(sys_dellnm, "QX_ZAR_LAB");
  });
  EXPECT_EQ(writer.wait(), 0);
  EXPECT_EQ(site.read(kFile), before);
  for (const auto& entry : fs::directory_iterator(site.path("tape/data"))) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("LNM_TABLE."));
  }
}

TEST(LogicalNames, WritersOfANewTableLoseNoneOfEachOthersNames) {
  const Site site;
  fs::remove(site.path(kFile));
  constexpr int kWriters = 4;
  constexpr int kNames = 40;
  std::deque<Process> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([writer] {
      for (int n = writer; n < kNames; n += kWriters) call(sys_crelnm, std::to_string(n), "set");
      return 0;
    });
  }
  for (Process& writer : writers) writer.wait();
  for (int n = 0; n < kNames; ++n) EXPECT_EQ(logical_name(std::to_string(n)), "set") << n;
}

}  // namespace
}  // namespace zar::test
