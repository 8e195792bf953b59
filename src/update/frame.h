#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "update/command.h"
#include "update/records.h"

// The frame of a command on one volume, volume set or file: VERIFY and REPLACE, the prompt, test
// mode, the transaction, interrupts, the log line and the counts. An operation first fills `given`
// with Command::take, and so names the row by its key.
namespace zar::update {

// Success lets the command go on. A refusal is reported with Command::report.
template <class Record>
using Step = std::type_identity_t<std::function<Status(const Record& stored)>>;

template <class Record>
using Edit = std::type_identity_t<std::function<Status(Record& row)>>;

// Whether the row is read before the prompt, and so whether test mode notices that it is missing.
enum class Lookup { kAlways, kOnlyToVerify };

// How an operation departs from the frame. The steps need Lookup::kAlways and run in test mode too.
// All but `before_prompt` run again, with VERIFY, on the row as the write transaction finds it.
template <class Record>
struct Rules {
  Verify verify = Verify::kRequired;
  Lookup lookup = Lookup::kAlways;
  Step<Record> before_verify;
  Step<Record> before_prompt;
  Step<Record> after_prompt;
};

// Calls `action` inside the transaction with the row as it is then; never in test mode.
template <class Record>
Status act_on_one(Command& command, const Record& given, const Rules<Record>& rules,
                  const Step<Record>& action);

// Writes the row back with a new audit stamp, the REPLACE values, and what `edit` then changes.
template <class Record>
Status change_one(Command& command, const Record& given, const Rules<Record>& rules,
                  const Edit<Record>& edit = nullptr);

// Stamps and inserts `row`. `log_line`, when given, takes the place of the usual one.
template <class Record>
Status add_one(Command& command, Record row, std::string_view log_line = "");

}  // namespace zar::update
