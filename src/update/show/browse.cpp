#include "update/show/browse.h"

#include "db/keys.h"
#include "update/records.h"
#include "update/target.h"

namespace zar::update {
namespace {

Status read_volset(Command& command, Field fstvol, VS_local& set) {
  assign_padded(set.fstvol, trimmed(fstvol));
  return Target(command, set).read(set);
}

template <class Visit>
Status for_first_volumes(Database db, const std::string& where, int most, Visit visit) {
  VL_local volume{};
  int seen = 0;
  return db.for_each(volume, where, "volseq",
                     [&]() -> Status { return seen++ < most ? visit(volume) : ZAR_SUCCESS; });
}

// The sequence numbers of the first and the last file that lie on a volume.
struct FileSpan {
  int32_t first = 0;
  int32_t last = -1;

  bool empty() const { return last < first; }
};

// The last of the files that `which` allows, begun on an earlier volume of the set, that runs
// onto this one. A file counts only when the volume lies within its own volumes.
Status find_continued_file(Database db, const VL_local& volume, std::string_view which,
                           FileSpan& span) {
  const std::string where = all_of({by_fstvol(volume.fstvol), "volcnt > 1", which});
  int16_t filseq = 0;
  int16_t volcnt = 0;
  std::string volser;
  const Query files = {"filseq,volcnt,volser", kFileTable.name, where, "filseq"};
  return db.for_each_row(files, {filseq, volcnt, volser}, [&]() -> Status {
    int16_t begins = volume.volseq;
    ZAR_TRY(read_if_there(db, {"volseq", kVolumeTable.name, by_volser(volser)}, {begins}));
    if (begins < volume.volseq && volume.volseq < begins + volcnt) span = {filseq, filseq};
    return ZAR_SUCCESS;
  });
}

Status find_files(Database db, const VL_local& volume, FileSpan& span) {
  int32_t beginning = 0;
  int16_t first = 0;
  int16_t last = 0;
  ZAR_TRY(db.select_one(
      {"count(filseq),min(filseq),max(filseq)", kFileTable.name, by_volser(volume.volser)},
      {beginning, first, last}));
  if (beginning == 0) return find_continued_file(db, volume, "", span);

  FileSpan continued;
  ZAR_TRY(find_continued_file(db, volume, equals("filseq", first - 1), continued));
  span = {continued.empty() ? first : continued.first, last};
  return ZAR_SUCCESS;
}

Status updte_show_getfl(Database db, Screens& screens, const VL_local& volume) {
  FileSpan span;
  ZAR_TRY(find_files(db, volume, span));
  const std::string where = all_of(
      {by_fstvol(volume.fstvol), formatted("filseq between %d and %d", span.first, span.last)});
  FL_local file{};
  bool has_files = false;
  ZAR_TRY(db.for_each(file, where, "filseq", [&] {
    has_files = true;
    return screens.show_file(&file);
  }));
  return has_files ? ZAR_SUCCESS : screens.show_file(nullptr);
}

// In a set of the backup product the sequence numbers do not follow the file.
std::string further_volumes(const VS_local& set, const FL_local& file, const VL_local& first) {
  if (trimmed(set.edmid) != kBackupProduct) {
    return all_of({by_fstvol(set.fstvol), formatted("volseq > %d", first.volseq)});
  }
  return all_of(
      {by_fstvol(set.fstvol), "volser <> " + Value(file.volser).sql(), "volser <> fstvol"});
}

}  // namespace

Status updte_show_vsrelt(Command& command, Screens& screens, const VS_local& set) {
  const Database db = command.db();
  screens.begin_browse(ZARSHOW_VOLSET_DETAIL, set);
  ZAR_TRY(screens.show_volset());
  return for_first_volumes(db, by_fstvol(set.fstvol), set.volcnt, [&](const VL_local& volume) {
    if (screens.answer() != ZARSHOW_FILE_LIST) ZAR_TRY(screens.show_volume(volume));
    return screens.answer() == ZARSHOW_VOLUME_LIST ? ZAR_SUCCESS
                                                   : updte_show_getfl(db, screens, volume);
  });
}

Status updte_show_vlrelt(Command& command, Screens& screens, const VL_local& volume) {
  VS_local set{};
  ZAR_TRY(read_volset(command, volume.fstvol, set));
  screens.begin_browse(ZARSHOW_VOLUME_DETAIL, set);
  ZAR_TRY(screens.show_volume(volume));
  return updte_show_getfl(command.db(), screens, volume);
}

Status updte_show_flrelt(Command& command, Screens& screens, const FL_local& file) {
  VS_local set{};
  ZAR_TRY(read_volset(command, file.fstvol, set));
  screens.begin_browse(ZARSHOW_FILE_DETAIL, set);
  ZAR_TRY(screens.show_file(&file));

  auto first = blank_record<VL_local>();
  ZAR_TRY(read_if_there(command.db(), {.from = kVolumeTable.name, .where = by_volser(file.volser)},
                        fields_of(first)));
  ZAR_TRY(screens.show_volume(first));
  return for_first_volumes(command.db(), further_volumes(set, file, first), file.volcnt - 1,
                           [&](const VL_local& volume) { return screens.show_volume(volume); });
}

}  // namespace zar::update
