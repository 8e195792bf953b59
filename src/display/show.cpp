#include <algorithm>
#include <cstdio>

#include "display/detail.h"
#include "display/screen.h"
#include "support/guarded.h"
#include "zar/zarshow.h"

int32_t zar_gui_flag = 0;

namespace zar {
namespace {

// In the order of the request's `built` flags. A DETAIL display has no one screen.
constexpr struct Kind {
  zarshow_kind kind;
  const ScreenTemplate* screen;
} kKinds[] = {{ZARSHOW_VOLSET_DETAIL, nullptr},         {ZARSHOW_VOLUME_DETAIL, nullptr},
              {ZARSHOW_FILE_DETAIL, nullptr},           {ZARSHOW_VOLSET, &show_volset_template},
              {ZARSHOW_VOLUME, &show_vol_template},     {ZARSHOW_FILE, &show_file_template},
              {ZARSHOW_OPTIONS, &show_options_template}};

Status fail(feedback& fb, Status status, MessageCode code) {
  fb.fdbk = code;
  zarmsg(&fb);
  return fb.rc = status;
}

bool shows_last_screen_of_kind(const show_info& request) {
  switch (request.kind) {
    case ZARSHOW_VOLSET_DETAIL:
      return request.subtype == ZARSHOW_OF_FILE && request.answer == ZARSHOW_BOTH_LISTS;
    case ZARSHOW_VOLUME_DETAIL: return request.subtype == ZARSHOW_OF_FILE;
    case ZARSHOW_FILE_DETAIL: return request.subtype == ZARSHOW_OF_VOLUME;
    default: return true;
  }
}

Status show(show_info& request, feedback& fb) {
  if (!request.dthandle_p) return fail(fb, ZAR_ERROR, ZAR_SHOW_NO_DATE_HANDLE);
  const Kind* kind = std::ranges::find(kKinds, request.kind, &Kind::kind);
  if (kind == std::end(kKinds)) return fail(fb, ZAR_ERROR, ZAR_SHOW_INVALID_KIND);
  if (shows_last_screen_of_kind(request)) request.built[kind - kKinds] = 'F';
  if (!kind->screen) return show_detail(request, fb);
  request.lines = kind->screen->lines;
  return show_screen(*kind->screen, request, fb);
}

}  // namespace
}  // namespace zar

uint32_t zarshow(show_info* request, feedback* fb) {
  using namespace zar;
  if (!fb) {
    std::fputs("ZARSHOW called without FEEDBACK area address.\n", stderr);
    return ZARSHOW_NO_FEEDBACK;
  }
  if (!request || !request->print_func) {
    fail(*fb, ZAR_SEVERE, ZAR_SHOW_NO_REQUEST);
    std::fprintf(stderr, "%-78.78s\n", fb->msg);
    return ZAR_SEVERE;
  }
  *fb = {ZAR_SUCCESS, ZAR_SHOW_DONE, {}};
  assign_padded(fb->msg, "");
  return guarded([&] { return fail(*fb, ZAR_FATAL, ZAR_FATAL); },
                 [&] { return show(*request, *fb); });
}
