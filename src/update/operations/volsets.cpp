#include "update/operations/volsets.h"

#include "db/keys.h"
#include "update/frame.h"
#include "update/operations/expiration.h"
#include "update/operations/operations.h"

namespace zar::update {
namespace {

Status change_expiration(Command& command, const VS_local& given, const Edit<VS_local>& edit) {
  const auto not_owned = [&](const VS_local& set) { return refuse_if_backup_owns(command, set); };
  return change_one(command, given, {.after_prompt = not_owned}, edit);
}

Status redate_volset(Command& command, NewExpiration::From from) {
  VS_local given;
  NewExpiration expiration(command, from);
  ZAR_TRY(take_key(command, given));
  ZAR_TRY(expiration.take(given.expdt));
  return change_expiration(command, given, [&](VS_local& set) { return expiration.apply(set); });
}

}  // namespace

Status take_key(Command& command, VS_local& given) {
  given = blank_record<VS_local>();
  return command.take(given, {"FSTVOL"});
}

Status refuse_if_backup_owns(const Command& command, const VS_local& set) {
  const bool owned = trimmed(set.edmid) == kBackupProduct;
  return owned ? command.report(ZAR_UPD_OWNED_BY_BACKUP, {set.fstvol}) : ZAR_SUCCESS;
}

Status updte_add_volset(Command& command) {
  VS_local set = new_scratch_volset();
  ZAR_TRY(command.take(set, {"FSTVOL"}));
  const Status status = add_one(command, set);
  const MessageCode code = command.fb().fdbk;
  const bool exists = code == ZAR_DB_DUPLICATE_KEY || code == ZAR_DB_ERROR_500003;
  return exists ? command.report(ZAR_UPD_VOLSET_EXISTS, {set.fstvol}) : status;
}

Status updte_delete_volset(Command& command) {
  VS_local given;
  ZAR_TRY(take_key(command, given));
  const auto is_scratch = [&](const VS_local& set) {
    return set.fscratch == 'Y' ? ZAR_SUCCESS
                               : command.report(ZAR_UPD_VOLSET_NOT_SCRATCH, {set.fstvol});
  };
  return act_on_one(command, given, {.before_verify = is_scratch}, [&](const VS_local& set) {
    return command.db().remove(kVolsetTable.name, by_fstvol(set.fstvol));
  });
}

Status updte_expire_volset(Command& command) {
  VS_local given;
  ZAR_TRY(take_key(command, given));
  return change_expiration(command, given, [](VS_local& set) {
    set.expdt = today();
    return ZAR_SUCCESS;
  });
}

Status updte_extend_volset(Command& command) {
  return redate_volset(command, NewExpiration::From::kExpiration);
}

Status updte_retain_volset(Command& command) {
  return redate_volset(command, NewExpiration::From::kCreation);
}

Status updte_update_volset(Command& command) {
  VS_local given;
  ZAR_TRY(take_key(command, given));
  return change_one(command, given, {});
}

}  // namespace zar::update
