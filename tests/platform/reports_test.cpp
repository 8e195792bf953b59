#include "qx/reports.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>

#include "support/text.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

class Reports : public testing::Test {
 protected:
  Reports() { std::filesystem::create_directories(site.path("tape/templates")); }

  void write_data(const std::vector<std::array<std::string_view, 2>>& records) {
    const char* names[] = {"VAULT", "VOLSER"};
    pxf_file* file = openPXF_W(data.c_str(), 2, 1024, names);
    ASSERT_NE(file, nullptr);
    for (const auto& record : records) {
      for (size_t i = 0; i < 2; ++i) assign_terminated({file->fields[i], 1024}, record[i]);
      EXPECT_EQ(putPXFdata(file->handle, file->fields, 2), 0);
    }
    EXPECT_EQ(closePXF(file), 0);
  }

  int generate(std::string_view template_text) {
    site.write("tape/templates/T.R", template_text);
    return exgenrs2(data.c_str(), "T.R", "n");
  }

  Site site;
  std::string data = site.path("list.pxf");
};

TEST_F(Reports, AwkwardValuesSurviveTheDataFile) {
  write_data({{"a,b", "say \"hi\""}, {"two\nlines", ""}});
  EXPECT_EQ(site.read("list.pxf"),
            "VAULT,VOLSER\r\n\"a,b\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",\r\n");
  ASSERT_EQ(generate("[row]\n{VAULT}|{VOLSER}|\n"), 0);
  EXPECT_EQ(site.read("list.txt"), "a,b|say \"hi\"|\ntwo?lines||\n");
}

TEST_F(Reports, LaysOutHeadRowsAndTotals) {
  write_data({{"NORTH   ", "A1"}, {"SOUTH", "{VAULT}LONG"}, {"", "-NONE-"}});
  ASSERT_EQ(generate("# A list\n\n[head]\nVault {VAULT}.\n\n"
                     "[row]\n{@count:2} {VOLSER:8} {VAULT:8}\n"
                     "[foot]\n{@count VOLSER<>-NONE-} of {@count} in {VAULT}\n{@date}"),
            0);
  EXPECT_THAT(site.read("list.txt"),
              testing::AllOf(testing::StartsWith("Vault NORTH.\n\n"
                                                 "1  A1       NORTH\n"
                                                 "2  {VAULT}LONG SOUTH\n"
                                                 "3  -NONE-\n"
                                                 "2 of 3 in NORTH\n"),
                             testing::ContainsRegex("\n[0-9-]{10} [0-9:]{5}\n$")));
}

TEST_F(Reports, NeverReplacesAnEarlierReport) {
  for (const char* volser : {"A", "B", "C"}) {
    write_data({{"", volser}});
    ASSERT_EQ(generate("[row]\n{VOLSER}\n"), 0);
  }
  EXPECT_EQ(site.read("list.txt") + site.read("list.2.txt") + site.read("list.3.txt"), "A\nB\nC\n");
}

TEST_F(Reports, ABadTemplateOrDataFileLeavesNoReport) {
  write_data({{"NORTH", "A1"}});
  EXPECT_EQ(exgenrs(data.c_str(), "MISSING.R"), 1);
  for (const char* text : {"", "{VOLSER}", "[row]\n{SLOT}", "[row]\n{VOLSER", "[row]\n{VOLSER:x}",
                           "[row]\n{@count SLOT<>1}"}) {
    EXPECT_EQ(generate(text), 1) << text;
  }
  for (const char* text : {"", "A,B\r\n1\r\n", "A,B\r\n1,2", "A,B\r\n1,\"2\r\n"}) {
    site.write("list.pxf", text);
    EXPECT_EQ(generate("[row]\n{A}"), 1) << text;
  }
  EXPECT_FALSE(std::filesystem::exists(site.path("list.txt")));
}

TEST_F(Reports, TellsOfAFileThatCannotBeMadeOrFilled) {
  const char* names[] = {"A"};
  EXPECT_EQ(openPXF_W(site.path("nowhere/list.pxf").c_str(), 1, 1024, names), nullptr);
  pxf_file* full = openPXF_W("/dev/full", 1, 1024, names);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(closePXF(full), 1);
}

}  // namespace
}  // namespace zar::test
