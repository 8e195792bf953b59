#include <regex>

#include "tests/support/terminal.h"
#include "tests/update/qxtape.h"
#include "zar/zarshow.h"
#include "zar/zarupdte.h"

namespace zar::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A set of five volumes. PAY.A lies on the first, PAY.B runs from there to the third, LOG.C begins
// on the third, and LOG.D lies on the fourth. The fifth is empty.
class Show : public Qxtape {
 protected:
  void SetUp() override {
    given("create volume volser=AB0001 media=cart");
    given("add volume volser=AB0002:AB0005 fstvol=AB0001 volseq=2 media=cart");
    site.sql(
        "update zar_volset set volcnt = 5, fscratch = 'N';"
        "insert into zar_file (filename, fstvol, filseq, volser, volcnt) values"
        "('PAY.A', 'AB0001', 1, 'AB0001', 1), ('PAY.B', 'AB0001', 2, 'AB0001', 3),"
        "('LOG.C', 'AB0001', 3, 'AB0003', 1), ('LOG.D', 'AB0001', 4, 'AB0004', 1)");
  }

  // The files, the lines of a volume list and the notices that were shown, in order.
  std::string listed(const std::string& command, std::string_view typed = "") const {
    static const std::regex item(R"(filename : (\S+)|volser : (\S+) +volseq|has (no Files))");
    const Outcome outcome = qxtape(command, typed);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::string items;
    for (std::sregex_iterator at(outcome.out.begin(), outcome.out.end(), item), end; at != end;
         ++at) {
      items += (items.empty() ? "" : " ") + at->format("$1$2$3");
    }
    return items;
  }

  static constexpr std::string_view kGoOn = "c\nc\nc\nc\nc\nc\nc\nc\nc\n";
};

TEST_F(Show, DetailIsOneScreenAndNoQuestion) {
  const std::pair<const char*, const char*> cases[] = {
      {"show volume volser=AB0002 detail", "volser : AB0002"},
      {"show volset fstvol=AB0001 detail", "fscratch : N"},
      {"show file fstvol=AB0001 detail", "filename : PAY.A"},
      {"list file fstvol=AB0001 filseq=3 d", "filename : LOG.C"},
      {"show options", "company"},
  };
  for (const auto& [command, field] : cases) {
    const Outcome outcome = qxtape(command);
    EXPECT_THAT(outcome, Ends(0, ""));
    EXPECT_THAT(outcome.out, AllOf(HasSubstr(field), Not(HasSubstr("ENTER"))));
  }
  EXPECT_EQ(std::ranges::count(qxtape("show file fstvol=AB0001 detail").out, '\n'), 23);
}

TEST_F(Show, ASetListsItsVolumesItsFilesOrBoth) {
  const std::string command = "show volset fstvol=AB0001";
  EXPECT_EQ(listed(command, "q\n"), "");
  EXPECT_EQ(listed(command, "v\n"), "AB0001 AB0002 AB0003 AB0004 AB0005");
  EXPECT_EQ(listed(command, "f\nq\n"), "PAY.A PAY.B PAY.B");
  EXPECT_EQ(listed(command, "b\n" + std::string(kGoOn)),
            "AB0001 PAY.A PAY.B AB0002 PAY.B AB0003 PAY.B LOG.C AB0004 LOG.D AB0005 no Files");
}

TEST_F(Show, AVolumeListsTheFilesThatRunOntoIt) {
  EXPECT_EQ(listed("show volume volser=AB0003", "f\nc\nc\n"), "PAY.B LOG.C");
  site.sql("delete from zar_file where filseq = 3");
  EXPECT_EQ(listed("show volume volser=AB0003", "f\nc\n"), "PAY.B");
}

TEST_F(Show, AFileIsListedOnlyOnTheVolumesThatItReaches) {
  site.sql("update zar_file set volcnt = 2 where filseq = 2");
  EXPECT_EQ(listed("show volume volser=AB0003", "f\nc\n"), "LOG.C");
  EXPECT_EQ(listed("show volset fstvol=AB0001", "b\n" + std::string(kGoOn)),
            "AB0001 PAY.A PAY.B AB0002 PAY.B AB0003 LOG.C AB0004 LOG.D AB0005 no Files");
}

TEST_F(Show, AFileListsItsVolumes) {
  EXPECT_EQ(listed("show file fstvol=AB0001 filseq=2", "v\n"), "PAY.B AB0001 AB0002 AB0003");
  site.sql("update zar_file set volser = 'AB0003' where filseq = 2");
  EXPECT_EQ(listed("show file fstvol=AB0001 filseq=2", "v\n"), "PAY.B AB0003 AB0004 AB0005");
  site.sql("update zar_volset set edmid = 'QXBK'");
  EXPECT_EQ(listed("show file fstvol=AB0001 filseq=2", "v\n"), "PAY.B AB0003 AB0002 AB0004");
}

TEST_F(Show, FilesByNameComeInOrderWithAQuestionBetween) {
  EXPECT_EQ(listed("show file filename=* detail", kGoOn), "LOG.C LOG.D PAY.A PAY.B");
  EXPECT_EQ(listed("show file filename=*.* detail", "x\n\nc\nq\n"), "LOG.C LOG.D");
  EXPECT_EQ(listed("show file filename=pay* detail"), "PAY.A");
  EXPECT_THAT(qxtape("show file filename=pay.b detail"), Ends(0, ""));
}

TEST_F(Show, WhatIsNotThere) {
  site.sql("update zar_vol set fstvol = 'O''NEIL' where volser = 'AB0005'");
  const std::tuple<const char*, int, std::string> cases[] = {
      {"show volume volser=ZZ0001", 1, shown(ZAR_UPD_VOLUME_NOT_FOUND, {"ZZ0001"})},
      {"show volume volser=AB0005", 1, shown(ZAR_UPD_VOLSET_NOT_FOUND, {"O'NEIL"})},
      {"show volset fstvol=ZZ0001", 1, shown(ZAR_UPD_VOLSET_NOT_FOUND, {"ZZ0001"})},
      {"show file fstvol=AB0001 filseq=9", 1, shown(ZAR_UPD_FILE_NOT_FOUND, {"AB0001", 9})},
      {"show file filename=pay", 2, shown(ZAR_UPD_FILENAME_NOT_FOUND)},
      {"show file filename='or'1'like'*", 2, shown(ZAR_UPD_FILENAME_NOT_FOUND)},
      {"show file filseq=1", 2, shown(ZAR_UPD_SHOW_FILE_UNNAMED)},
  };
  for (const auto& [command, status, message] : cases) {
    EXPECT_THAT(qxtape(command), Ends(status, message)) << command;
  }
  site.write("tape/data/LNM_TABLE", "");
  EXPECT_THAT(qxtape("show options"), Ends(2, HasSubstr(shown(ZAR_UPD_OPTIONS_UNREADABLE))));
}

TEST_F(Show, UnderTheConsoleTheFirstScreenGoesToStandardError) {
  const Terminal terminal("v\n");
  void* handle = nullptr;
  feedback fb{};
  zar_gui_flag = 1;
  ASSERT_EQ(updte_open(&handle, &fb, 0, 0, ZARUPDTE_LOG_ALL, "clerk", "", ""), ZAR_SUCCESS);
  EXPECT_EQ(updte_process(&handle, &fb, "SHOW VOLSET FSTVOL=AB0001"), ZAR_SUCCESS);
  updte_close(&handle, &fb);
  EXPECT_EQ(terminal.out(), "");
  EXPECT_THAT(terminal.err(), AllOf(HasSubstr("fstvol : AB0001"), Not(HasSubstr("volseq"))));
}

}  // namespace
}  // namespace zar::test
