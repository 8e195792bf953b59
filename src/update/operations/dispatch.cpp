#include <algorithm>
#include <cstdio>
#include <utility>

#include "update/operations/operations.h"

namespace zar::update {
namespace {

struct Operation {
  std::string_view name;
  Status (*run)(Command&);
};

// clang-format off
constexpr Operation kOperations[] = {
    {"ACTIVATE VOLUME",   updte_activate_volume},
    {"ADD FILE",          updte_add_file},
    {"ADD VOLSET",        updte_add_volset},
    {"ADD VOLUME",        updte_add_volume},
    {"CHECKIN VOLUME",    updte_checkin_volume},
    {"CHECKOUT VOLUME",   updte_checkout_volume},
    {"CLEAN VOLUME",      updte_clean_volume},
    {"CREATE VOLUME",     updte_create_volume},
    {"DEACTIVATE VOLUME", updte_deactivate_volume},
    {"DELETE FILE",       updte_delete_file},
    {"DELETE VOLSET",     updte_delete_volset},
    {"DELETE VOLUME",     updte_delete_volume},
    {"ERASE VOLUME",      updte_erase_volume},
    {"EXPIRE FILE",       updte_expire_file},
    {"EXPIRE VOLSET",     updte_expire_volset},
    {"EXTEND FILE",       updte_extend_file},
    {"EXTEND VOLSET",     updte_extend_volset},
    {"REMOVE VOLUME",     updte_remove_volume},
    {"RETAIN FILE",       updte_retain_file},
    {"RETAIN VOLSET",     updte_retain_volset},
    {"SCRATCH VOLSET",    updte_scratch_volset},
    {"SHOW FILE",         updte_show_file},
    {"SHOW OPTIONS",      updte_show_options},
    {"SHOW VOLSET",       updte_show_volset},
    {"SHOW VOLUME",       updte_show_volume},
    {"UPDATE FILE",       updte_update_file},
    {"UPDATE VOLSET",     updte_update_volset},
    {"UPDATE VOLUME",     updte_update_volume},
};
// clang-format on

constexpr uint32_t facility_of(MessageCode code) { return code >> 16; }

// The update commands' own messages are shown as they are reported.
bool holds_unshown_failure(const feedback& fb) {
  return !ok(fb.rc) && facility_of(fb.fdbk) != facility_of(ZAR_UPD_INTERRUPTED);
}

Status run(Command& command) {
  const auto* operation = std::ranges::find(kOperations, command.name(), &Operation::name);
  if (operation == std::end(kOperations)) {
    std::fputs("ZARUPDCL: Invalid action routine.\n", stderr);
    return command.report(ZAR_UPD_COMMAND_NOT_PARSED);
  }
  ZAR_TRY(command.begin());
  return operation->run(command);
}

}  // namespace

Status dispatch(Session& session, feedback& fb, CommandName name) {
  Command command(session, fb, std::move(name));
  const Status status = run(command);
  if (!ok(status) && holds_unshown_failure(fb)) updte_display_message(fb);
  // A host learns from the feedback area alone how the command ended. The counts that end it are
  // informational, but the command may have failed some objects.
  fb.rc = status;
  return status;
}

}  // namespace zar::update
