// zar_bench [DIVISOR]: measures the installation that QXRGLBL0000 names, at the full sizes divided
// by DIVISOR. A limit that is missed is printed, and is no failure.

#include "benchmarks.h"
#include "support/installation.h"
#include "support/text.h"

int main(int argc, char** argv) {
  using namespace zar::bench;
  const int divisor = argc > 1 ? zar::leading_number(argv[1]) : 1;
  require(divisor >= 1 && divisor <= 100, "DIVISOR is a number from 1 to 100");
  require(zar::installation_path("").has_value(), "QXRGLBL0000 is not set");

  print_heading();
  create_and_update(10'000 / divisor);
  {
    const int volumes = 1'000'000 / divisor;
    const Catalogue large;
    large.fill(volumes);
    show_one_volume(large, volumes);
    update_in_test_mode(large, volumes);
    select_volumes(large, volumes);
  }
  rotate_sets(5'000 / divisor);
  sort_records(1'000'000 / divisor);
}
