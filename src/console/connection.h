#pragma once

#include <optional>

#include "db/database.h"

// The one connection that the console and vault entries share, with its one feedback area.
namespace zar {

// Connects when it is not open, and leaves it open. A failure is logged and gives nothing.
std::optional<Database> shared_database();

// The shared connection for the length of a vault command, which closes it at its end.
class SharedConnection {
 public:
  SharedConnection() : db_(shared_database()) {}
  SharedConnection(const SharedConnection&) = delete;
  ~SharedConnection();

  explicit operator bool() const { return db_.has_value(); }
  Database db() const { return db_.value(); }

 private:
  std::optional<Database> db_;
};

}  // namespace zar
