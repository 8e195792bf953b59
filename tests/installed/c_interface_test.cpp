#include <gtest/gtest.h>

#include "tests/support/process.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

// The C compiler as a site's own programmer would run it: with nothing but the installation.
Outcome compile(const Site& site, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {C_COMPILER, "-std=c11", "-pedantic", "-Wall", "-Wextra",
                                       "-Werror", "-I" + site.path("include")});
  if (SANITIZED) arguments.emplace_back("-fsanitize=address,undefined");
  return run(arguments);
}

TEST(CInterface, ACProgramCallsEveryRuntimeService) {
  const Site site;
  const std::string program = site.path("runtime_calls");
  const Outcome compiled =
      compile(site, {C_PROGRAMS "/runtime_calls.c", "-o", program, "-L" + site.path("lib"), "-lzar",
                     "-Wl,-rpath," + site.path("lib")});
  ASSERT_EQ(compiled.status, 0) << compiled.err;
  const Outcome called = run({program});
  EXPECT_EQ(called.status, 0) << called.out << called.err;
}

}  // namespace
}  // namespace zar::test
