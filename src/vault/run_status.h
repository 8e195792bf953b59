#pragma once

#include "vault/command.h"

namespace zar::vault {

inline constexpr char kRunning = 'A';
inline constexpr char kFinished = 'F';

// While it lives, the run status row says that this command is running, and the guard refuses all
// others. A row that cannot be written is logged and stops nothing.
class RunStatus {
 public:
  // `what` and `also` are written at the start and again at the end.
  RunStatus(Command& command, std::string_view what, std::vector<Assignment> also = {});
  RunStatus(const RunStatus&) = delete;
  ~RunStatus();

 private:
  void update_status(std::vector<Assignment> changes);

  Command& command_;
  std::vector<Assignment> also_;
};

}  // namespace zar::vault
