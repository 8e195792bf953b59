#include "update/show/screens.h"

#include <algorithm>
#include <cstdio>

namespace zar::update {
namespace {

constexpr int32_t kPageLength = 23;
constexpr uint32_t kCountFollows = 1;

uint32_t updte_print(void* /*descriptor*/, feedback* /*fb*/, uint32_t /*mode*/, const char* lines,
                     int32_t count) {
  std::FILE* stream = zar_gui_flag == 1 ? stderr : stdout;
  for (int32_t line = 0; line < std::clamp(count, 1, kPageLength); ++line) {
    std::fprintf(stream, "%.*s", ZARSHOW_LINE_WIDTH, lines);
    lines += ZARSHOW_LINE_WIDTH;
  }
  return ZAR_SUCCESS;
}

}  // namespace

Screens::Screens(Command& command) : fb_(command.fb()) {
  info_.answer = ZARSHOW_ASK;
  info_.outmode = ZARSHOW_BY_SCREEN;
  info_.print_func = updte_print;
  info_.print_arg2 = kCountFollows;
  info_.dthandle_p = command.session().date_handle();
}

Status Screens::show(zarshow_kind kind, const void* record) {
  info_.kind = kind;
  info_.record_p = record;
  return call_engine();
}

void Screens::begin_browse(zarshow_kind kind, const VS_local& set) {
  related_ = {.volset = &set};
  info_.kind = kind;
  info_.record_p = &related_;
}

Status Screens::show_volset() { return show_related(ZARSHOW_OF_VOLSET); }

Status Screens::show_volume(const VL_local& volume) {
  related_.volume = &volume;
  return show_related(ZARSHOW_OF_VOLUME);
}

Status Screens::show_file(const FL_local* file) {
  related_.file = file;
  const Status status = show_related(ZARSHOW_OF_FILE);
  related_.file = nullptr;
  return status;
}

Status Screens::show_related(zarshow_subtype subtype) {
  info_.subtype = subtype;
  return call_engine();
}

Status Screens::call_engine() {
  ZAR_TRY(zarshow(&info_, &fb_));
  return info_.answer == ZARSHOW_QUIT ? kQuit : ZAR_SUCCESS;
}

}  // namespace zar::update
