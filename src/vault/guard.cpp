#include <cstdio>

#include "runtime/date/dates.h"
#include "vault/commands.h"
#include "vault/run_status.h"
#include "vault/tables.h"

namespace zar::vault {
namespace {

constexpr std::string_view kCycleStep = "CYCLE VAULT";

// Moves of this status hold up every verb but LIST and the one that deals with them.
struct Outstanding {
  char status;
  std::string_view dealt_with_by;
  std::string_view step;
};

constexpr Outstanding kOutstanding[] = {
    {kPlanned, "COMMIT", kCycleStep},
    {kCommitted, "LIST", "LIST VAULT SHIPPING=Y RECEIVING=Y"},
    {kShipped, "LIST", "LIST VAULT RECEIVING=Y"},
    {kReceived, "LIST", "LIST VAULT SHIPPING=Y"},
};

struct LastRun {
  char status;
  std::string who;
  std::string what;
  std::string where;
  Date date;
  TimeOfDay time;
};

Status read_last_run(Database db, LastRun& run) {
  return db.select_one({"status, who, what, where, when_date, when_time", kRunStatus},
                       {run.status, run.who, run.what, run.where, run.date, run.time});
}

void show_running(const LastRun& run) {
  std::fprintf(stderr, "User %s started performing a %.8s VAULT on node %s on %s at %s\n",
               run.who.c_str(), run.what.c_str(), run.where.c_str(),
               Dates().format(run.date).c_str(), format_time(run.time).c_str());
}

Status refuse(Database db, std::string_view step) {
  return set_outcome(db.fb(), ZAR_FATAL, ZAR_VLT_STEP_OUTSTANDING, {step});
}

Status check_order(Database db, std::string_view verb, const LastRun& last) {
  if (verb == "LIST") return last.what == "CYCLE" ? refuse(db, kCycleStep) : ZAR_SUCCESS;
  for (const Outstanding& row : kOutstanding) {
    if (verb == row.dealt_with_by) continue;
    int32_t moves = 0;
    ZAR_TRY(db.count(kMoveTable.name, all_of({kAnyMove, equals("status", row.status)}), moves));
    if (moves != 0) return refuse(db, row.step);
  }
  return ZAR_SUCCESS;
}

}  // namespace

bool may_run(Command& command, std::string_view verb) {
  LastRun last{};
  if (!command.check(read_last_run(command.db(), last))) return false;
  if (last.status != kRunning) return command.check(check_order(command.db(), verb, last));
  show_running(last);
  return false;
}

}  // namespace zar::vault
