#pragma once

#include <string>

#include "zar/zarupdte.h"

namespace zar::test {

// An update session that asks nothing and logs every object. Its first command opens it.
class UpdateSession {
 public:
  UpdateSession() = default;
  UpdateSession(const UpdateSession&) = delete;
  ~UpdateSession() { close(); }

  uint32_t run(const std::string& command) {
    if (handle_ ||
        updte_open(&handle_, &fb_, 0, 0, ZARUPDTE_LOG_ALL, "clerk", "", "") == ZAR_SUCCESS) {
      return updte_process(&handle_, &fb_, command.c_str());
    }
    return ZAR_FATAL;
  }

  void close() { updte_close(&handle_, &fb_); }

 private:
  void* handle_ = nullptr;
  feedback fb_{};
};

}  // namespace zar::test
