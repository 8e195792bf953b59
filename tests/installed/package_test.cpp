#include <gmock/gmock.h>

#include "support/installation.h"
#include "tests/support/process.h"
#include "tests/support/site.h"

namespace zar::test {
namespace {

// An installation of the test's own, moved after it was made. Commands run inside it.
class Package : public testing::Test {
 protected:
  void SetUp() override {
    setenv("BUILD", BUILD_DIRECTORY, 1);
    setenv("CONSUMER", CONSUMER_DIRECTORY, 1);
    std::filesystem::current_path(scratch_.path());
    shell(R"(cmake --install "$BUILD" --prefix first && mv first moved)");
    std::filesystem::current_path("moved");
    unsetenv(kRootVariable);
    unsetenv("QX_ZAR_ROOT");
  }

  // The commands must succeed; gives what they printed.
  static std::string shell(const std::string& commands) {
    const Outcome outcome = run({"bash", "-e", "-o", "pipefail", "-c", commands});
    EXPECT_EQ(outcome.status, 0) << commands << '\n' << outcome.out << outcome.err;
    return outcome.out;
  }

 private:
  Site scratch_;
};

TEST_F(Package, EachHeaderCompilesAloneAsCAndAsCxx) {
  shell(R"(
    strict="-Wall -Wextra -Wpedantic -Werror -fsyntax-only -Iinclude"
    for header in include/*/*.h; do
      echo "#include <${header#include/}>" > alone.c
      cc -std=c11 $strict alone.c
      c++ -std=c++11 $strict -x c++ alone.c
    done)");
}

TEST_F(Package, ZarHIncludesEveryHeader) {
  EXPECT_EQ(shell(R"(
    cc -Iinclude -M include/zar/zar.h > included
    for header in include/zar/*.h; do grep -q "$header" included || echo "$header"; done)"),
            "");
}

TEST_F(Package, ACProgramBuildsWithCMakeOrPkgConfigAndRuns) {
  shell(R"(
    tape/bin/qxtape create volume volser=AB0001:3 media=lto9
    cmake -S "$CONSUMER" -B with_cmake -G Ninja -DCMAKE_PREFIX_PATH="$PWD"
    cmake --build with_cmake
    export PKG_CONFIG_PATH=$PWD/lib/pkgconfig
    cc -std=c11 "$CONSUMER/consumer.c" $(pkg-config --cflags --libs zar) -Wl,-rpath,"$PWD/lib" -o with_pc)");
  EXPECT_EQ(shell("export QXRGLBL0000=$PWD; with_cmake/consumer; ./with_pc"),
            "3 volumes\n3 volumes\n");
}

TEST_F(Package, TheLibrariesExportExactlyWhatTheirHeadersDeclare) {
  shell(R"sh(
    declared() {
      cat include/$1/*.h | cc -E -P -Iinclude -x c - -D"$2_API_H" -D"$2_API=@" | tr -d '\n' |
        grep -oP '@[^;(\[]*' | grep -oP '\w+(?=\s*$)' | sort -u
    }
    exported() { nm -D --defined-only --format=just-symbols "lib/$1" | sort; }
    diff <(declared zar ZAR) <(exported libzar.so.1)
    diff <(declared qx QX) <(exported libqxplatform.so.1))sh");
}

TEST_F(Package, OnlyThePlatformLibraryNeedsSqlite) {
  using testing::HasSubstr;
  EXPECT_THAT(shell("readelf -d lib/libzar.so"), testing::Not(HasSubstr("sqlite")));
  EXPECT_THAT(shell("readelf -d lib/libqxplatform.so"), HasSubstr("sqlite"));
}

// The compiler's own start-up file puts one entry into every library's table of initialisers.
TEST_F(Package, LoadingRunsNoCode) {
  EXPECT_EQ(
      shell("readelf -d lib/libzar.so lib/libqxplatform.so | awk '/INIT_ARRAYSZ/ {print $3}'"),
      "8\n8\n");
}

TEST_F(Package, InstallingAgainKeepsTheSitesOwnFiles) {
  shell(R"(
    tape/bin/qxtape create volume volser=AB0001 media=lto9
    echo 'QX_ZAR_COMPANY OURS' > tape/data/LNM_TABLE
    echo 'permit * * *' > tape/data/access.rules
    cp -r tape/data before
    cmake --install "$BUILD" --prefix "$PWD"
    diff -r before tape/data)");
}

}  // namespace
}  // namespace zar::test
