#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "qx/common.h"
#include "runtime/status.h"
#include "support/text.h"
#include "zar/zarsysi.h"

namespace zar {
namespace {

constexpr uint32_t kNoUserName = 1;

Status report_nameless_user(feedback& fb) {
  fb.fdbk = kNoUserName;
  assign_padded(fb.msg, "USERID not returned.");
  std::fprintf(stderr, "%78.78s\n", fb.msg);
  return fb.rc = ZAR_SEVERE;
}

}  // namespace
}  // namespace zar

using namespace zar;

uint32_t zarsysi(sysdep_info* info, feedback* fb) {
  info->pid = getpid();
  info->opsys = ZARSYSI_UNIX;
  assign_padded(info->node, text_of(qx_nodename()));
  assign_padded(info->user, text_of(qx_set_user()));
  std::ranges::transform(info->user, info->user, to_upper);
  return is_blank(info->user) ? report_nameless_user(*fb) : ZAR_SUCCESS;
}
