#include "qx/common.h"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/site.h"

namespace zar::test {
namespace {

TEST(Common, SearchFindsOnlyExecutableFiles) {
  const Site site;
  site.write("plain/tool", "");
  site.write("folder/tool/x", "");
  site.write_script("real/tool", "");
  const std::string path = site.path("plain:") + site.path("folder:") + site.path("real");
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(QXsearchPATH("tool"), site.path("real/tool"));
  EXPECT_EQ(QXsearchPATH("absent"), nullptr);
}

TEST(Common, TranslatesAndSwapsInPlace) {
  char text[] = "pay*.d?t";
  EXPECT_STREQ(QXtrans(text, "%_", "*?", 0), "pay%.d_t");
  EXPECT_STREQ(QXtrans(text, "toupper", nullptr, 0), "PAY%.D_T");
  swapint(text + 1);
  swapshort(text + 5);
  EXPECT_STREQ(text, "P.%YA_DT");
}

volatile sig_atomic_t caught = 0;

TEST(Common, SignalTableIsInstalledAndPutBack) {
  const qx_signal table[] = {
      {SIGUSR2, QX_SIG_KEEP}, {SIGUSR1, [](int number) { caught = number; }}, {QX_SIG_END}};
  signal(SIGUSR1, SIG_IGN);
  signal(SIGUSR2, SIG_IGN);
  ASSERT_EQ(QXsig(QX_SIG_INSTALL, table), 0);
  raise(SIGUSR1);
  raise(SIGUSR2);
  EXPECT_EQ(caught, SIGUSR1);
  ASSERT_EQ(QXsig(QX_SIG_RESTORE, table), 0);
  EXPECT_EQ(signal(SIGUSR1, SIG_DFL), SIG_IGN);
}

}  // namespace
}  // namespace zar::test
