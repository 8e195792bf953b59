#pragma once

#include "update/command.h"

namespace zar::update {

// Checks the user's right to the command last parsed, carries it out, and shows why it failed.
Status dispatch(Session& session, feedback& fb, CommandName name);

Status updte_create_volume(Command& command);
Status updte_add_volume(Command& command);

Status updte_activate_volume(Command& command);
Status updte_deactivate_volume(Command& command);
Status updte_delete_volume(Command& command);
Status updte_remove_volume(Command& command);
Status updte_update_volume(Command& command);

Status updte_checkin_volume(Command& command);
Status updte_checkout_volume(Command& command);
Status updte_clean_volume(Command& command);
Status updte_erase_volume(Command& command);

Status updte_add_file(Command& command);
Status updte_delete_file(Command& command);
Status updte_expire_file(Command& command);
Status updte_extend_file(Command& command);
Status updte_retain_file(Command& command);
Status updte_update_file(Command& command);

Status updte_add_volset(Command& command);
Status updte_delete_volset(Command& command);
Status updte_expire_volset(Command& command);
Status updte_extend_volset(Command& command);
Status updte_retain_volset(Command& command);
Status updte_scratch_volset(Command& command);
Status updte_update_volset(Command& command);

Status updte_show_file(Command& command);
Status updte_show_options(Command& command);
Status updte_show_volset(Command& command);
Status updte_show_volume(Command& command);

}  // namespace zar::update
