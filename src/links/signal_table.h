#pragma once

#include "qx/common.h"

namespace zar::links {

// The table's handlers are in place while this lives.
class SignalTable {
 public:
  explicit SignalTable(const qx_signal* table) : table_(table) { QXsig(QX_SIG_INSTALL, table_); }
  SignalTable(const SignalTable&) = delete;
  ~SignalTable() { QXsig(QX_SIG_RESTORE, table_); }

 private:
  const qx_signal* table_;
};

}  // namespace zar::links
