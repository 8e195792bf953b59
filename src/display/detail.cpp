#include "display/detail.h"

#include <cstdio>

#include "display/screen.h"

namespace zar {
namespace {

constexpr std::string_view kVolumesAndFiles =
    "*******    VOLUME/FILE RELATED INFORMATION:      *******";
constexpr std::string_view kVolumeInformation =
    "*******    VOLUME RELATED INFORMATION:                 *******";
constexpr std::string_view kNoVolumes =
    "INTERNAL STRUCTURE ERROR: No volume records found for this file";
constexpr std::string_view kNoFiles = "           This Volume has no Files.            ";

constexpr int kHeadingLines = 3;
constexpr int kSetListPage = 23;
constexpr int kVolumeListPage = 21;

void say(std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) {
    std::fwrite(piece.data(), 1, piece.size(), zar_gui_flag == 1 ? stderr : stdout);
  }
}

// The first letter of the answer when it is one of `choices`; anything else is to quit.
char ask(const char* prompt, std::string_view choices) {
  if (zar_gui_flag != 0) return ZARSHOW_QUIT;
  std::fputs(prompt, stdout);
  std::fflush(stdout);
  const int first = std::getchar();
  for (int c = first; c != '\n' && c != EOF;) c = std::getchar();
  const char letter = to_upper(static_cast<char>(first));
  return choices.find(letter) != std::string_view::npos ? letter : char{ZARSHOW_QUIT};
}

class Detail {
 public:
  Detail(show_info& request, feedback& fb) : info_(request), fb_(fb) {
    if (request.record_p) related_ = *static_cast<const show_relations*>(request.record_p);
  }

  Status set_summary() {
    const Status status = show_page(show_vsrelt_template);
    if (info_.answer == ZARSHOW_ASK) {
      choose_list("ENTER  V  (VOLUME LIST), F (FILE LIST), B(BOTH) OR  Q  (QUIT).", "VFB");
    }
    return status;
  }

  Status volume_of_set() {
    const bool both = info_.answer == ZARSHOW_BOTH_LISTS;
    const std::string_view title = both ? kVolumesAndFiles : kVolumeInformation;
    if (!make_room(flrelt_vol_template, title)) return ZAR_SUCCESS;
    if (both && !title_shown_) add_lines({"\n", title, "\n"}, kHeadingLines);
    if (!related_.volume) return add_lines({"\n", kNoVolumes, "\n\n"}, 3);
    const Status status = show_entry(flrelt_vol_template);
    if (both) {
      add_lines({" \n"}, 1);
      info_.subtype = ZARSHOW_OF_FILE;
    }
    return status;
  }

  Status file_of_set() {
    if (!make_room(show_vsrfile_template, kFileInformation)) return ZAR_SUCCESS;
    if (info_.answer == ZARSHOW_BOTH_LISTS) info_.subtype = ZARSHOW_OF_VOLUME;
    return related_.file ? show_entry(show_vsrfile_template)
                         : add_lines({"\n", kNoFiles, "\n\n"}, 3);
  }

  Status volume() {
    const Status status = show_page(vlrelt_vol_template);
    choose_list("ENTER  F  (FILE LIST) OR  Q  (QUIT). ", "F");
    return status;
  }

  Status file_of_volume() {
    info_.subtype = ZARSHOW_OF_VOLUME;
    if (!related_.file) {
      say({kFileInformation, "\n\n", kNoFiles, "\n"});
      info_.answer = ZARSHOW_QUIT;
      return ZAR_SUCCESS;
    }
    say({"\n"});
    const Status status = show_page(vlrelt_file_template);
    info_.answer = ask("\nENTER  C  (CONTINUE FILE LIST) OR  Q  (QUIT). ", "C");
    if (info_.answer == ZARSHOW_CONTINUE) info_.subtype = ZARSHOW_OF_FILE;
    say({"\n"});
    return status;
  }

  Status file() {
    const Status status = show_page(flrelt_file_template);
    choose_list("ENTER  V  (VOLUME LIST) OR  Q  (QUIT). ", "V");
    if (info_.answer == ZARSHOW_VOLUME_LIST) begin_volume_page();
    return status;
  }

  Status volume_of_file() {
    if (!related_.volume) return add_lines({"\n", kNoVolumes, "\n"}, 2);
    if (info_.lines + 1 >= kVolumeListPage) {
      info_.answer = ask("\nENTER  C  (CONTINUE VOLUME LIST) OR  Q  (QUIT). ", "C");
      if (info_.answer == ZARSHOW_QUIT) return ZAR_SUCCESS;
      begin_volume_page();
    }
    return show_entry(flrelt_vol_template);
  }

 private:
  Status show_page(const ScreenTemplate& layout) {
    info_.lines = 0;
    return show_entry(layout);
  }

  Status show_entry(const ScreenTemplate& layout) {
    info_.lines += layout.lines;
    return show_screen(layout, info_, fb_);
  }

  Status add_lines(std::initializer_list<std::string_view> text, int lines) {
    say(text);
    info_.lines += lines;
    return ZAR_SUCCESS;
  }

  void choose_list(const char* prompt, std::string_view choices) {
    info_.answer = ask(prompt, choices);
    if (info_.answer == ZARSHOW_QUIT) return;
    info_.subtype = info_.answer == ZARSHOW_FILE_LIST ? ZARSHOW_OF_FILE : ZARSHOW_OF_VOLUME;
  }

  void begin_volume_page() {
    say({"\n\n", kVolumeInformation, "\n"});
    info_.lines = kHeadingLines;
  }

  void begin_set_page(std::string_view title) {
    say({"\n", title, "\n"});
    info_.lines = kHeadingLines;
    title_shown_ = true;
  }

  // False when the page is full and the operator does not want another.
  bool make_room(const ScreenTemplate& entry, std::string_view title) {
    if (info_.lines == show_vsrelt_template.lines) begin_set_page(title);
    if (info_.lines + entry.lines < kSetListPage) return true;
    if (ask("\nENTER  C  (CONTINUE LIST) OR  Q  (QUIT). ", "C") == ZARSHOW_QUIT) {
      info_.answer = ZARSHOW_QUIT;
      return false;
    }
    say({"\n"});
    begin_set_page(title);
    return true;
  }

  show_info& info_;
  feedback& fb_;
  show_relations related_{};
  bool title_shown_ = false;
};

constexpr struct {
  zarshow_kind kind;
  zarshow_subtype subtype;
  Status (Detail::*show)();
} kSteps[] = {
    {ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLSET, &Detail::set_summary},
    {ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_VOLUME, &Detail::volume_of_set},
    {ZARSHOW_VOLSET_DETAIL, ZARSHOW_OF_FILE, &Detail::file_of_set},
    {ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_VOLUME, &Detail::volume},
    {ZARSHOW_VOLUME_DETAIL, ZARSHOW_OF_FILE, &Detail::file_of_volume},
    {ZARSHOW_FILE_DETAIL, ZARSHOW_OF_FILE, &Detail::file},
    {ZARSHOW_FILE_DETAIL, ZARSHOW_OF_VOLUME, &Detail::volume_of_file},
};

}  // namespace

Status show_detail(show_info& request, feedback& fb) {
  Detail detail(request, fb);
  for (const auto& step : kSteps) {
    if (step.kind == request.kind && step.subtype == request.subtype) return (detail.*step.show)();
  }
  return ZAR_SUCCESS;
}

}  // namespace zar
