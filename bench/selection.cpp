#include <algorithm>

#include "benchmarks.h"
#include "support/text.h"
#include "zar/console.h"

namespace zar::bench {

void select_volumes(const Catalogue& large, int volumes) {
  const std::string output = large.path("rows.csv");
  const auto select = [&] {
    const auto request = console_request("SELECT", "VOLUME");
    request->outhandle = stdout;
    return VOLUME_Select(request.get()) == 0 && leading_number(request->nrows) == volumes;
  };
  double most_memory = 0;
  const auto ours = [&] {
    large.use();
    const Cost cost = cost_of(select, output);
    most_memory = std::max(most_memory, cost.mebibytes);
    return cost.seconds;
  };
  const std::vector<std::string> shell = {"sqlite3", "-csv", large.path(),
                                          "SELECT * FROM zar_vol ORDER BY volser"};

  const std::string work = formatted("volume selection, %d rows", volumes);
  print_ratio(work, "the sqlite3 shell",
              compare(3, ours, [&] { return cost_of(shell, output).seconds; }), 2);
  print_memory(work, most_memory, 64);
}

}  // namespace zar::bench
