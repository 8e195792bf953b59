#include <cstdio>

#include "tests/display/show_fixture.h"
#include "tests/support/terminal.h"

namespace zar::test {
namespace {

const std::string kWhichList = "ENTER  V  (VOLUME LIST), F (FILE LIST), B(BOTH) OR  Q  (QUIT).";
const std::string kMore = "\nENTER  C  (CONTINUE LIST) OR  Q  (QUIT). ";
const std::string kVolumes = "\n*******    VOLUME RELATED INFORMATION:                 *******\n";
const std::string kFiles = "*******    FILE INFORMATION:             *******\n";
const std::string kNoFiles = "           This Volume has no Files.            \n";
const std::string kNoVolumes =
    "\nINTERNAL STRUCTURE ERROR: No volume records found for this file\n";

// A screen appears in the dialogue as its number of lines: <12>.
uint32_t print_height(void*, feedback*, uint32_t, const char*, int32_t count) {
  std::printf("<%d>", count);
  return ZAR_SUCCESS;
}

std::string volume_lines(int count) {
  std::string lines;
  while (count-- > 0) lines += "<1>";
  return lines;
}

class Dialogue : public ShowFixture {
 protected:
  Dialogue() { request_.print_func = print_height; }

  void begin(int32_t kind, int32_t subtype) {
    select(kind, subtype);
    request_.answer = ZARSHOW_ASK;
    go_on(1);
  }

  // As a caller does: with the subtype that the last call left, until the operator quits.
  void go_on(int calls) {
    while (calls-- > 0 && request_.answer != ZARSHOW_QUIT) {
      EXPECT_EQ(zarshow(&request_, &fb_), ZAR_SUCCESS);
    }
  }
};

TEST_F(Dialogue, OnlyTheFirstLetterOfAnAnswerCounts) {
  const std::pair<std::string, char> kAnswers[] = {
      {"b\n", 'B'},  {"Volumes, please, all of them\n", 'V'},
      {"f", 'F'},    {"c\n", 'Q'},
      {" v\n", 'Q'}, {"\nv\n", 'Q'},
      {"", 'Q'}};
  for (const auto& [typed, answer] : kAnswers) {
    const Terminal terminal(typed);
    begin(ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLSET);
    EXPECT_EQ(request_.answer, answer) << typed;
    EXPECT_EQ(terminal.out(), "<12>" + kWhichList);
  }
}

TEST_F(Dialogue, TheVolumesOfASetAreHeadedEveryNineLinesWithoutAQuestion) {
  const Terminal terminal("v\n");
  begin(ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLSET);
  go_on(19);
  const std::string page = kVolumes + volume_lines(9);
  EXPECT_EQ(terminal.out(), "<12>" + kWhichList + page + page + kVolumes + "<1>");
}

TEST_F(Dialogue, TheFilesOfASetComeThreeToAPageUntilTheInputEnds) {
  const Terminal terminal("files of this volume set\ncontinue\n");
  begin(ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLSET);
  go_on(99);
  const std::string page = "\n" + kFiles + "<6><6><6>" + kMore;
  EXPECT_EQ(terminal.out(), "<12>" + kWhichList + page + "\n" + page);
}

TEST_F(Dialogue, BothListsAlternate) {
  const Terminal terminal("b\nc\n");
  begin(ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLSET);
  go_on(4);
  related_.file = nullptr;
  go_on(2);
  related_.volume = nullptr;
  go_on(1);
  const std::string heading = "\n*******    VOLUME/FILE RELATED INFORMATION:      *******\n";
  const std::string volume = heading + "<1> \n";
  EXPECT_EQ(terminal.out(), "<12>" + kWhichList + volume + "<6>" + volume + "<6>" + kMore + "\n" +
                                volume + "\n" + kNoFiles + "\n" + heading + kNoVolumes + "\n");
}

TEST_F(Dialogue, TheFilesOfAVolumeComeOneToAScreen) {
  const Terminal terminal("f\nc\nyes\n");
  begin(ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_VOLUME);
  go_on(99);
  const std::string file = "\n<23>\nENTER  C  (CONTINUE FILE LIST) OR  Q  (QUIT). \n";
  EXPECT_EQ(terminal.out(), "<22>ENTER  F  (FILE LIST) OR  Q  (QUIT). " + file + file);
}

TEST_F(Dialogue, AVolumeWithoutFilesEndsItsDisplay) {
  const Terminal terminal("f\n");
  related_.file = nullptr;
  begin(ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_VOLUME);
  go_on(99);
  EXPECT_EQ(terminal.out(), "<22>ENTER  F  (FILE LIST) OR  Q  (QUIT). " + kFiles + "\n" + kNoFiles);
}

TEST_F(Dialogue, TheVolumesOfAFileArePaged) {
  const Terminal terminal("v\nc\nq\n");
  begin(ZARSHOW_FILE_DETAIL, ZARSHOW_OF_FILE);
  go_on(99);
  const std::string page =
      "\n" + kVolumes + volume_lines(17) + "\nENTER  C  (CONTINUE VOLUME LIST) OR  Q  (QUIT). ";
  EXPECT_EQ(terminal.out(), "<23>ENTER  V  (VOLUME LIST) OR  Q  (QUIT). " + page + page);
}

TEST_F(Dialogue, UnderTheConsoleNothingIsAskedOrRead) {
  related_.volume = nullptr;
  for (const int32_t flag : {1, 2}) {
    const Terminal terminal("v\n");
    zar_gui_flag = flag;
    begin(ZARSHOW_FILE_DETAIL, ZARSHOW_OF_FILE);
    EXPECT_EQ(request_.answer, ZARSHOW_QUIT);
    EXPECT_EQ(std::getchar(), 'v');
    begin(ZARSHOW_FILE_DETAIL, ZARSHOW_OF_VOLUME);
    EXPECT_EQ(terminal.out(), flag == 1 ? "<23>" : "<23>" + kNoVolumes);
    EXPECT_EQ(terminal.err(), flag == 1 ? kNoVolumes : "");
  }
  zar_gui_flag = 0;
}

}  // namespace
}  // namespace zar::test
