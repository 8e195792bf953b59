#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "support/conversions.h"
#include "tests/support/process.h"
#include "tests/support/site.h"
#include "zar/apimsgc.h"

namespace zar::test {

// Runs the installed qxtape on a catalogue of its own.
class Qxtape : public testing::Test {
 protected:
  std::string program() const { return site.path("tape/bin/qxtape"); }
  Outcome qxtape(const std::string& command, std::string_view typed = "") const;

  // For setting up: the command has to succeed.
  void given(const std::string& command) const;

  // The rows, one after another: "AB0001|1 AB0002|2".
  std::string rows(const std::string& query) const;

  Site site;
};

using Values = std::initializer_list<MessageArgument>;

// The catalogue's text of a message, and that text as standard error shows it.
std::string text(uint32_t code, Values values = {});
std::string shown(uint32_t code, Values values = {});

// Today's internal date, as the catalogue gives it.
std::string today();

// The exit status, and all that was written to standard error.
testing::Matcher<Outcome> Ends(int status, const testing::Matcher<std::string>& err);
void PrintTo(const Outcome& outcome, std::ostream* stream);

}  // namespace zar::test
