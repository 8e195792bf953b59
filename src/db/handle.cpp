#include "db/handle.h"

#include <cstring>

namespace zar {
namespace {

constexpr size_t kProgramNameWidth = 8;

}  // namespace

DbHandle* DbHandle::at(void** handle_pp) {
  if (!handle_pp || !*handle_pp) return nullptr;
  const bool genuine =
      std::strncmp(static_cast<char*>(*handle_pp), kEyeCatcher, sizeof kEyeCatcher) == 0;
  return genuine ? static_cast<DbHandle*>(*handle_pp) : nullptr;
}

DbHandle::DbHandle(std::string_view program, feedback& fb)
    : calling_pgm(padded(program, kProgramNameWidth)), feedback_p(&fb) {
  assign_terminated(eye_catcher, kEyeCatcher);
}

}  // namespace zar
