#include <gtest/gtest.h>
#include <unistd.h>

#include "qx/common.h"
#include "support/text.h"
#include "tests/support/terminal.h"
#include "zar/logical.h"
#include "zar/zarsysi.h"

namespace {

const char* user_name = "oper1";

}  // namespace

const char* qx_set_user() { return user_name; }

namespace zar::test {
namespace {

TEST(ProcessInformation, NamesTheUserNodeAndProcess) {
  sysdep_info info;
  feedback fb{};
  EXPECT_EQ(zarsysi(&info, &fb), ZAR_SUCCESS);
  EXPECT_EQ(terminated(info.user), padded("OPER1", 32));
  EXPECT_EQ(terminated(info.node), padded(qx_nodename(), 64));
  EXPECT_EQ(info.opsys, 5);
  EXPECT_EQ(info.pid, getpid());
  EXPECT_EQ(fb.rc, 0);
}

TEST(ProcessInformation, AUserWithoutANameIsReported) {
  const Terminal terminal;
  user_name = nullptr;
  sysdep_info info;
  feedback fb{};
  EXPECT_EQ(zarsysi(&info, &fb), ZAR_SEVERE);
  EXPECT_EQ(fb.fdbk, 1);
  EXPECT_EQ(terminal.err(), padded("USERID not returned.", 78) + "\n");
  EXPECT_EQ(info.pid, getpid());
}

TEST(ProcessInformation, OnlyTheProcessIdCanBeAskedFor) {
  uint32_t answer = 0;
  const item_list items[] = {{sizeof answer, 1, &answer, &answer}, {}};
  EXPECT_EQ(sys_getjpiw(0, nullptr, nullptr, items, nullptr, nullptr), ZAR_SYS_NOT_DONE);
  EXPECT_EQ(answer, 0);
}

}  // namespace
}  // namespace zar::test
