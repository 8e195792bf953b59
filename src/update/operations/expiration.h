#pragma once

#include "runtime/date/calendar.h"
#include "update/command.h"

namespace zar::update {

// The date that EXTEND or RETAIN asks for: EXPDT itself, or DAYS counted from a date of the row.
class NewExpiration {
 public:
  // EXTEND counts from the expiration date, RETAIN from the creation date.
  enum class From { kExpiration, kCreation };

  NewExpiration(Command& command, From from) : command_(command), from_(from) {}

  // Exactly one of EXPDT and DAYS has to be given. `expdt` is what Command::take made of EXPDT.
  Status take(Date expdt);

  template <class Record>
  Status apply(Record& row) const {
    return compute(from_ == From::kExpiration ? row.expdt : row.cdate, row.expdt);
  }

 private:
  Status compute(Date start, Date& expdt) const;

  Command& command_;
  From from_;
  Date given_ = kNoDate;
};

}  // namespace zar::update
