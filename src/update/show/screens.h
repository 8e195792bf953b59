#pragma once

#include "update/command.h"
#include "zar/zarshow.h"

namespace zar::update {

// Stands in for a status: the operator wants to see no more. SHOW ends with success.
inline constexpr Status kQuit = 0;

// One SHOW command's dialogue with the display engine. Every screen may answer kQuit.
class Screens {
 public:
  explicit Screens(Command& command);
  Screens(const Screens&) = delete;

  // One whole screen, with no question.
  Status show(zarshow_kind kind, const void* record);

  // The screens of a browse draw on the set, and on the volume last shown: keep them alive.
  void begin_browse(zarshow_kind kind, const VS_local& set);
  Status show_volset();
  Status show_volume(const VL_local& volume);
  Status show_file(const FL_local* file);  // null says that the volume has none

  char answer() const { return info_.answer; }

 private:
  Status show_related(zarshow_subtype subtype);
  Status call_engine();

  feedback& fb_;
  show_info info_{};
  show_relations related_{};
};

}  // namespace zar::update
