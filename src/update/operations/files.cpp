#include "db/keys.h"
#include "update/frame.h"
#include "update/operations/expiration.h"
#include "update/operations/operations.h"

namespace zar::update {
namespace {

Status take_key(Command& command, FL_local& given) {
  given = blank_record<FL_local>();
  return command.take(given, {"FSTVOL", "FILSEQ"});
}

// A set must not expire before any of its files.
Status raise_set_to(Database db, const FL_local& file) {
  const std::string earlier =
      all_of({by_fstvol(file.fstvol), "expdt < " + Value(file.expdt).sql()});
  return db.even_if_none(db.update(kVolsetTable.name,
                                   {{"expdt", file.expdt},
                                    {"audate", file.audate},
                                    {"aunode", first_word(file.aunode)},
                                    {"auopsys", file.auopsys},
                                    {"autime", file.autime},
                                    {"aupgmid", file.aupgmid},
                                    {"auuserid", first_word(file.auuserid)}},
                                   earlier));
}

Status redate_file(Command& command, NewExpiration::From from) {
  FL_local given;
  NewExpiration expiration(command, from);
  ZAR_TRY(take_key(command, given));
  ZAR_TRY(expiration.take(given.expdt));
  return change_one(command, given, {}, [&](FL_local& file) {
    ZAR_TRY(expiration.apply(file));
    return raise_set_to(command.db(), file);
  });
}

}  // namespace

Status updte_add_file(Command& command) {
  auto file = blank_record<FL_local>();
  file.fopen = file.fcatlg = 'N';
  file.faccess = 'O';
  ZAR_TRY(command.take(
      file, {"FILENAME", "FSTVOL", "FILSEQ", "VOLSER", "VOLCNT", "EXPDT", "CDATE", "COPSYS"}));
  const auto typed = [&](std::string_view name) {
    const auto& values = command.qualifiers()[name].values;
    return values.empty() ? "" : values.front().c_str();
  };
  return add_one(command, file,
                 formatted("FILENAME=%.20s, FILSEQ=%s added.", typed("FILENAME"), typed("FILSEQ")));
}

Status updte_delete_file(Command& command) {
  FL_local given;
  ZAR_TRY(take_key(command, given));
  return act_on_one(command, given, {.lookup = Lookup::kOnlyToVerify}, [&](const FL_local& file) {
    return command.db().remove(kFileTable.name, by_filseq(file.fstvol, file.filseq));
  });
}

Status updte_expire_file(Command& command) {
  FL_local given;
  ZAR_TRY(take_key(command, given));
  return change_one(command, given, {.lookup = Lookup::kOnlyToVerify}, [](FL_local& file) {
    file.expdt = today();
    return ZAR_SUCCESS;
  });
}

Status updte_extend_file(Command& command) {
  return redate_file(command, NewExpiration::From::kExpiration);
}

Status updte_retain_file(Command& command) {
  return redate_file(command, NewExpiration::From::kCreation);
}

Status updte_update_file(Command& command) {
  FL_local given;
  ZAR_TRY(take_key(command, given));
  return change_one(command, given, {});
}

}  // namespace zar::update
