#include <algorithm>
#include <cstdio>
#include <string_view>

#include "support/text.h"
#include "zar/cli.h"

namespace zar::cli {
namespace {

constexpr std::string_view kErrorData = "%s";

struct Complaint {
  int32_t status;
  std::string_view text;
};

// clang-format off
constexpr Complaint kComplaints[] = {
    {CLI_NO_COMMAND,        "No command entered.\n\n"},
    {CLI_NO_ACTION,         "Invalid action routine.\n\n"},
    {CLI_NO_VALUE_ALLOWED,  "No value allowed for %s.\n"},
    {CLI_NOT_NEGATABLE,     "%s NOT Negatable.\n\n"},
    {CLI_TOO_LONG,          "%s is too long.\n\n"},
    {CLI_INVALID_KEYWORD,   "%s is an invalid KEYWORD.\n\n"},
    {CLI_MISSING_PAREN,     "There is a missing a PAREN.\n\n"},
    {CLI_UNKNOWN_PARAMETER, "%s is an unknown parameter.\n\n"},
    {CLI_UNKNOWN_KEYWORD,   "%s is an unknown keyword.\n\n"},
    {CLI_NO_MEMORY,         "Insufficient space for parsing.\n\n"},
    {CLI_UNKNOWN_COMMAND,   "Command = '%s' is invalid.\n\n"},
    {CLI_MISSING_QUOTE,     "%s is missing a quote.\n\n"},
    {CLI_NO_LIST_ALLOWED,   "%s does not allow a list.\n\n"},
    {CLI_NOT_NUMERIC,       "%s must be numeric.\n\n"},
    {CLI_DISALLOWED,        "Command string DISALLOWED.\n"
                            "Illegal combination of entities.\n"
                            "See documentation on %s.\n"},
    {CLI_VALUE_REQUIRED,    "Value required for %s.\n"},
};
// clang-format on

void show(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// Needs no memory, since the want of it is one of the complaints.
void show(std::string_view text, std::string_view error_data) {
  const size_t place = text.find(kErrorData);
  show(text.substr(0, place));
  if (place == std::string_view::npos) return;
  show(error_data);
  show(text.substr(place + kErrorData.size()));
}

}  // namespace
}  // namespace zar::cli

using namespace zar;
using namespace zar::cli;

void zarclint_prterr(int32_t status, const char* error_data) {
  const std::string_view data = text_of(error_data);
  const auto* complaint = std::ranges::find(kComplaints, status, &Complaint::status);
  if (complaint == std::end(kComplaints)) {
    std::fprintf(stderr, "UNKNOWN PARSER ERROR = %d\n", status);
    show("ERROR DATA = %s\n\n", data);
  } else {
    show(complaint->text, status == CLI_UNKNOWN_COMMAND ? first_word(data) : data);
  }
}
