#include "zar/vault.h"

#include "benchmarks.h"
#include "support/text.h"

namespace zar::bench {
namespace {

// Sets of two volumes, all of which one descriptor sends to one vault.
void fill_with_sets(const Catalogue& catalogue, int sets) {
  catalogue.sql(
      with_numbers(sets) +
      " INSERT INTO zar_volset (fstvol, volcnt, filecnt, fscratch, cdate, ctime, expdt)"
      " SELECT printf('A%05d', n), 2, 1, 'N', 120001, n, 9999999 FROM numbers;"
      "INSERT INTO zar_vol (volser, fstvol, volseq, media, ldevtype, fservice)"
      " SELECT fstvol, fstvol, 1, 59, 2, 'A' FROM zar_volset UNION ALL"
      " SELECT replace(fstvol, 'A', 'B'), fstvol, 2, 59, 2, 'A' FROM zar_volset;"
      "INSERT INTO zar_file (filename, fstvol, filseq, volser, cprogram, cdate, expdt)"
      " SELECT 'BACKUP.' || fstvol, fstvol, 1, fstvol, 'NIGHTLY', cdate, expdt FROM zar_volset;"
      "INSERT INTO zar_vault (id, token) VALUES ('OFFSITE', 2);"
      "INSERT INTO zar_rotation (schedule, sequence, vault, permanent) VALUES ('KEEP', 1, 2, 'Y');"
      "INSERT INTO zar_vcd (schedule, filename, cprogram) VALUES ('KEEP', 'BACKUP.*', '*')");
}

bool rotate() {
  const auto list = console_request("LIST", "VAULT");
  int columns = 0;
  for (const char* name : {"SHIPPING", "RECEIVING", "INVENTORY"}) {
    assign_terminated(list->colname[columns], name);
    assign_terminated(list->colval[columns++], "Y");
  }
  assign_terminated(list->ncols, std::to_string(columns));
  return vault_start(console_request("CYCLE", "VAULT").get()) == 0 &&
         vault_commit(console_request("COMMIT", "VAULT").get()) == 0 &&
         vault_display(list.get()) == 0;
}

double seconds_per_set(int sets) {
  const Catalogue catalogue;
  fill_with_sets(catalogue, sets);
  const double seconds = cost_of(rotate).seconds;
  catalogue.require_count("zar_slot WHERE vault = 2", 2 * sets);
  catalogue.require_count("zar_move WHERE status = 'P'", sets);
  return seconds / sets;
}

}  // namespace

void rotate_sets(int sets) {
  print_ratio(
      formatted("CYCLE, COMMIT and LIST, %d sets, per set", sets), formatted("%d sets", sets / 10),
      compare(
          3, [&] { return seconds_per_set(sets); }, [&] { return seconds_per_set(sets / 10); }),
      3);
}

}  // namespace zar::bench
