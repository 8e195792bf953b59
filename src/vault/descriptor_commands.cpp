#include <cstdio>

#include "console/connection.h"
#include "console/request.h"
#include "runtime/messages.h"
#include "vault/descriptor_changes.h"
#include "zar/vcd.h"

namespace zar::vault {
namespace {

void print_descriptor(const Request& answer) {
  const auto value = [&](std::string_view name) { return answer.find(name)->value.data(); };
  std::printf("VAULT CRITERIA DESCRIPTOR\n\n");
  for (const char* name : {"FILENAME", "CPROGRAM", "SCHEDULE"}) {
    std::printf("%s:\n%s\n\n", name, value(name));
  }
  std::printf("SEPDSN SEPJOB ABEND\n");
  std::printf("   %s      %s     %s\n\n", value("SEPDSN"), value("SEPJOB"), value("ABEND"));
  std::printf("Created on %s at %s by %s\n\n", value("CDATE"), value("CTIME"), value("CUSERID"));
  std::printf("Last Modified on %s at %s by %s\n\n  -- End of Report --\n\n", value("LDATE"),
              value("LTIME"), value("LUSERID"));
}

// With an output handle the rows have gone there, and the request holds no answer to print.
bool vcd_list(KPDDAT& record) {
  if (VCD_Select(&record) != kRequestDone) return false;
  if (!record.outhandle) print_descriptor(Request(record));
  return true;
}

bool run_descriptor_command(KPDDAT& record) {
  const auto db = shared_database();
  if (!db) return false;
  sortKeys(&record);
  if (_keys < static_cast<int>(kKeyColumns)) {
    return refuse_descriptor(message_text(ZAR_VLT_KEY_MISSING));
  }
  upper_case_value(record, "FILENAME");

  const std::string_view verb = terminated(record.verb);
  if (verb == "DEFINE") return vcd_define(*db, record);
  if (verb == "ALTER") return vcd_alter(*db, record);
  if (verb == "DELETE" || verb == "DELE") return vcd_delete(*db, record);
  return verb == "LIST" && vcd_list(record);
}

}  // namespace
}  // namespace zar::vault

int vcd_api(KPDDAT* request) {
  return zar::serve_request([&] { return zar::vault::run_descriptor_command(*request); });
}
