#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "measure.h"
#include "zar/kpddat.h"

namespace zar::bench {

// A new, empty catalogue under a root of its own, which goes when this does.
class Catalogue {
 public:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  Catalogue();
  Catalogue(const Catalogue&) = delete;
  ~Catalogue();

  std::string path(std::string_view relative = "tape/data/zardb.sqlite") const;

  // Makes it the catalogue of this process, and of those it starts.
  void use() const;

  Cost qxtape(const std::string& command) const;

  // Plain SQLite, as durable as the library has it.
  Connection connect() const;
  void sql(const std::string& statements) const;
  void require_count(std::string_view rows, int expected) const;

  // Scratch volumes from 000001 on, each a copy of one that CREATE VOLUME made.
  void fill(int volumes) const;

 private:
  std::string root_;
};

// Begins a statement that has a table `numbers`, with `n` from 1 to `count`.
std::string with_numbers(int count);

std::unique_ptr<KPDDAT> console_request(std::string_view verb, std::string_view object);

}  // namespace zar::bench
