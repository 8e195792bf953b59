#include <algorithm>

#include "benchmarks.h"
#include "support/text.h"

namespace zar::bench {
namespace {

constexpr int kRounds = 5;

// The rows that the two commands write, with ?1 the serial and ?2 a time that changes.
constexpr const char* kCreate[] = {
    "INSERT INTO zar_vol (volser, fstvol, volseq, evolseq, media, bthdate, fbadtap, ferase, fezar,"
    " fclean, fservice, full, audate, autime, aunode, auopsys, aupgmid, auuserid, spare_text1,"
    " spare_text2, spare_text3, spare_text4) VALUES (?1, ?1, 1, 1, 59, 126001, 'N', 'N', 'N', 'N',"
    " 'A', 'N', 126001, ?2, 'tapehost', 5, 'ZARUPDTE', 'OPER', 'OPER', 'OPER', 'OPER', 'OPER')",
    "INSERT INTO zar_volset (fstvol, volcnt, fscratch, fmount, fopen, fabort, ftemp, protsys,"
    " protgrp, protown, protwld, audate, autime, aunode, auopsys, aupgmid, auuserid, spare_text1,"
    " spare_text2, spare_text3, spare_text4) VALUES (?1, 1, 'Y', 'N', 'N', 'N', 'N', 'NNNN', "
    "'NNNN',"
    " 'NNNN', 'NNNN', 126001, ?2, 'tapehost', 5, 'ZARUPDTE', 'OPER', 'OPER', 'OPER', 'OPER', "
    "'OPER')"};
constexpr const char* kUpdate[] = {
    "UPDATE zar_vol SET vendor = 'ACME', autime = ?2 WHERE volser = ?1"};

// One write transaction a serial, of statements that are prepared once.
double plain_sqlite(const Catalogue& catalogue, std::span<const char* const> changes, int serials) {
  std::vector<const char*> texts = {"BEGIN IMMEDIATE", "COMMIT"};
  texts.insert(texts.begin() + 1, changes.begin(), changes.end());
  return seconds_for([&] {
    const Catalogue::Connection db = catalogue.connect();
    std::vector<sqlite3_stmt*> statements;
    for (const char* text : texts)
      sqlite3_prepare_v2(db.get(), text, -1, &statements.emplace_back(), nullptr);
    for (int number = 1; number <= serials; ++number) {
      const std::string serial = formatted("%06d", number);
      for (sqlite3_stmt* statement : statements) {
        if (sqlite3_bind_parameter_count(statement) != 0) {
          sqlite3_bind_text(statement, 1, serial.c_str(), -1, SQLITE_STATIC);
          sqlite3_bind_int(statement, 2, 4'000'000 + number);
        }
        require(sqlite3_step(statement) == SQLITE_DONE, "a plain statement");
        sqlite3_reset(statement);
      }
    }
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
  });
}

std::string update_command(int serials) {
  return formatted("update volume volser=000001:%06d replace=(vendor=acme) verify=n", serials);
}

// `work` gets a new catalogue of `before` volumes, and has to leave `serials` of these `rows`.
auto checked(int before, const char* rows, int serials,
             std::function<double(const Catalogue&)> work) {
  return [=] {
    const Catalogue catalogue;
    if (before != 0) catalogue.fill(before);
    const double seconds = work(catalogue);
    catalogue.require_count(rows, serials);
    return seconds;
  };
}

void against_plain_sqlite(const char* name, const std::string& command,
                          std::span<const char* const> plain, int before, const char* rows,
                          int serials) {
  const auto ours = [&](const Catalogue& catalogue) { return catalogue.qxtape(command).seconds; };
  const auto theirs = [&](const Catalogue& catalogue) {
    return plain_sqlite(catalogue, plain, serials);
  };
  print_ratio(formatted("%s, %d serials", name, serials), "plain SQLite",
              compare(kRounds, checked(before, rows, serials, ours),
                      checked(before, rows, serials, theirs)),
              1.25);
}

}  // namespace

void create_and_update(int serials) {
  against_plain_sqlite("CREATE VOLUME",
                       formatted("create volume volser=000001:%d media=lto9", serials), kCreate, 0,
                       "zar_vol JOIN zar_volset USING (fstvol)", serials);
  against_plain_sqlite("UPDATE VOLUME", update_command(serials), kUpdate, serials,
                       "zar_vol WHERE vendor = 'ACME'", serials);
}

void show_one_volume(const Catalogue& large, int volumes) {
  const Catalogue small;
  small.fill(volumes / 1000);
  const auto show = [](const Catalogue& catalogue, int serial) {
    return catalogue.qxtape(formatted("show volume volser=%06d detail", serial)).seconds;
  };
  print_ratio(formatted("SHOW VOLUME DETAIL, %d volumes", volumes),
              formatted("%d volumes", volumes / 1000),
              compare(
                  201, [&] { return show(large, volumes / 2); },
                  [&] { return show(small, volumes / 2000); }),
              1.2);
}

void update_in_test_mode(const Catalogue& large, int volumes) {
  double most_memory = 0;
  const auto per_serial = [&](int serials) {
    const Cost cost = large.qxtape("maint test " + update_command(serials));
    most_memory = std::max(most_memory, cost.mebibytes);
    return cost.seconds / serials;
  };
  const std::string work = formatted("test-mode UPDATE VOLUME, %d serials", volumes - 1);
  print_ratio(work + ", per serial", formatted("%d serials", volumes / 100),
              compare(
                  kRounds, [&] { return per_serial(volumes - 1); },
                  [&] { return per_serial(volumes / 100); }),
              1.5);
  print_memory(work, most_memory, 128);
}

}  // namespace zar::bench
