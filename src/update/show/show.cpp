#include <algorithm>

#include "support/guarded.h"
#include "update/operations/operations.h"
#include "update/records.h"
#include "update/show/browse.h"
#include "update/target.h"
#include "zar/zaropts.h"

namespace zar::update {
namespace {

// `display` takes the Screens and returns a Status.
template <class Display>
Status updte_show(Command& command, Display display) {
  Screens screens(command);
  const Status status = guarded([&] { return command.report(ZAR_UPD_SHOW_NO_MEMORY); },
                                [&]() -> Status { return display(screens); });
  return status == kQuit ? ZAR_SUCCESS : status;
}

bool is_given(Command& command, std::string_view qualifier) {
  return command.qualifiers()[qualifier].presence == Presence::kGiven;
}

Status show(Command& command, Screens& screens, const VS_local& set) {
  return is_given(command, "DETAIL") ? screens.show(ZARSHOW_VOLSET, &set)
                                     : updte_show_vsrelt(command, screens, set);
}

Status show(Command& command, Screens& screens, const VL_local& volume) {
  return is_given(command, "DETAIL") ? screens.show(ZARSHOW_VOLUME, &volume)
                                     : updte_show_vlrelt(command, screens, volume);
}

Status show(Command& command, Screens& screens, const FL_local& file) {
  return is_given(command, "DETAIL") ? screens.show(ZARSHOW_FILE, &file)
                                     : updte_show_flrelt(command, screens, file);
}

template <class Record>
Status show_by_key(Command& command, Record record) {
  ZAR_TRY(Target(command, record).read(record));
  return updte_show(command, [&](Screens& screens) { return show(command, screens, record); });
}

// The end of the input is QUIT.
Status ask_to_continue() {
  constexpr std::string_view kPrompt = "\nENTER  C  (CONTINUE LIST) OR  Q  (QUIT). ";
  auto typed = ask(kPrompt);
  while (typed && !typed->starts_with('C') && !typed->starts_with('Q')) {
    typed = ask(typed->empty() ? "" : kPrompt);
  }
  if (!typed || typed->starts_with('Q')) return kQuit;
  updte_log_message("");
  return ZAR_SUCCESS;
}

std::string named(std::string name) {
  if (name.find('*') == std::string::npos) return equals("filename", name);
  std::ranges::replace(name, '*', '%');
  return "filename like " + sql_literal(name);
}

Status show_by_name(Command& command, Screens& screens, std::string_view name) {
  FL_local file{};
  bool found = false;
  ZAR_TRY(command.db().for_each(file, named(std::string(name)), "filename,filegen,filever", [&] {
    if (found) ZAR_TRY(ask_to_continue());
    found = true;
    return show(command, screens, file);
  }));
  return found ? ZAR_SUCCESS : command.report(ZAR_UPD_FILENAME_NOT_FOUND);
}

}  // namespace

Status updte_show_volset(Command& command) {
  auto given = blank_record<VS_local>();
  ZAR_TRY(command.take(given, {"FSTVOL"}));
  return show_by_key(command, given);
}

Status updte_show_volume(Command& command) {
  auto given = blank_record<VL_local>();
  ZAR_TRY(command.take(given, {"VOLSER"}));
  return show_by_key(command, given);
}

Status updte_show_file(Command& command) {
  auto given = blank_record<FL_local>();
  given.filseq = 1;
  ZAR_TRY(command.take(given));
  if (is_given(command, "FSTVOL")) return show_by_key(command, given);
  if (!is_given(command, "FILENAME")) return command.report(ZAR_UPD_SHOW_FILE_UNNAMED);
  return updte_show(command, [&](Screens& screens) {
    return show_by_name(command, screens, trimmed(given.filename));
  });
}

Status updte_show_options(Command& command) {
  OP_local options{};
  if (!ok(zaropts(&options))) return command.report(ZAR_UPD_OPTIONS_UNREADABLE);
  return updte_show(command,
                    [&](Screens& screens) { return screens.show(ZARSHOW_OPTIONS, &options); });
}

}  // namespace zar::update
