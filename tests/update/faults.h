#pragma once

#include "tests/update/qxtape.h"

namespace zar::test {

// Runs commands in this process, with the database client's calls going wrong one at a time.
class Faults : public Qxtape {
 protected:
  // Runs `command` once for each database call that it makes, that call failing, each time on the
  // catalogue as it is now. The failure has to be reported, no cursor or transaction may stay
  // open, and the rows of the query `state` have to be among `whole_states`, the last of
  // which is what the command leaves when nothing fails.
  void fail_each_call(const char* command, const std::string& state,
                      const std::vector<std::string>& whole_states);

  // Runs `command` with an interrupt arriving as it sends the first statement that begins so.
  uint32_t interrupt_at(std::string_view statement, const char* command);
};

}  // namespace zar::test
