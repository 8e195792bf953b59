#include <gmock/gmock.h>

#include <optional>

#include "support/installation.h"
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

// A program of the site's own, which sets no variable, linked to the libraries in `libraries`.
std::string rights_check(const Site& site, const std::string& libraries) {
  const std::string program = site.path("rights_check");
  const Outcome compiled = compile(site, {C_PROGRAMS "/rights_check.c", "-o", program,
                                          "-L" + libraries, "-lzar", "-Wl,-rpath," + libraries});
  EXPECT_EQ(compiled.status, 0) << compiled.err;
  return program;
}

TEST(CInterface, WithoutTheRootVariableTheRulesBesideTheLibraryDecide) {
  const struct {
    std::optional<std::string> rules;
    std::string answers;
  } cases[] = {{"permit nobody * *\n", "refused refused\n"},
               {"permit OPER1 QX-TAPE-* *\n", "granted granted\n"},
               {std::nullopt, "granted granted\n"}};
  for (const auto& [rules, answers] : cases) {
    const Site site;
    if (rules) site.write("tape/data/access.rules", *rules);
    const std::string program = rights_check(site, site.path("lib"));
    unsetenv(kRootVariable);
    EXPECT_EQ(run({program}).out, answers) << rules.value_or("no rules");

    const Site other;  // which the variable now names
    EXPECT_EQ(run({program}).out, "granted granted\n") << "the variable names a root without rules";
  }
}

TEST(CInterface, ALibraryInNoRootRefusesAllWithoutTheRootVariable) {
  const Site site;
  const std::string program = rights_check(site, BUILT_LIBRARY);
  unsetenv(kRootVariable);
  const Outcome asked = run({program});
  EXPECT_EQ(asked.out, "refused refused\n");
  EXPECT_THAT(asked.err, testing::HasSubstr("QXRGLBL0000 is not set, and this library lies in no"));

  setenv(kRootVariable, site.path().c_str(), 1);
  EXPECT_EQ(run({program}).out, "granted granted\n");
}

}  // namespace
}  // namespace zar::test
