#pragma once

#include <string>

#include "update/command.h"

namespace zar::update {

// The one row that a command names, and the words in which it is spoken of.
class Target {
 public:
  // `given` holds the key, as Command::take left it.
  Target(Command& command, const VL_local& given);
  Target(Command& command, const VS_local& given);
  Target(Command& command, const FL_local& given);

  const std::string& where() const { return where_; }

  // "FSTVOL=AB0001, FILSEQ=2"
  const std::string& key() const { return key_; }

  // A row that is missing is reported with a warning.
  template <class Record>
  Status read(Record& stored) const {
    const Database db = command_.db();
    const Status status = db.get(stored, where_);
    return db.found_no_row() ? command_.report(not_found_, {serial_, sequence_}) : status;
  }

  // Both return the informational status of the count message.
  Status report_counts(int processed, int failed) const;
  Status report_declined() const;

 private:
  Command& command_;
  std::string serial_;
  std::string sequence_;
  std::string where_;
  std::string key_;
  MessageCode not_found_;
  MessageCode counts_;
};

}  // namespace zar::update
