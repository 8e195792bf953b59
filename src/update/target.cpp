#include "update/target.h"

#include "db/keys.h"

namespace zar::update {
namespace {

constexpr size_t kLongestSequence = 5;

// As typed, unless its leading zeros would fill a log line's room for it.
std::string sequence_text(const Entity& typed, int16_t filseq) {
  const bool fits = !typed.values.empty() && typed.values.front().size() <= kLongestSequence;
  return fits ? typed.values.front() : std::to_string(filseq);
}

}  // namespace

Target::Target(Command& command, const VL_local& given)
    : command_(command),
      serial_(trimmed(given.volser)),
      where_(by_volser(serial_)),
      key_("VOLSER=" + serial_),
      not_found_(ZAR_UPD_VOLUME_NOT_FOUND),
      counts_(ZAR_UPD_VOLUME_COUNTS) {}

Target::Target(Command& command, const VS_local& given)
    : command_(command),
      serial_(trimmed(given.fstvol)),
      where_(by_fstvol(serial_)),
      key_("FSTVOL=" + serial_),
      not_found_(ZAR_UPD_VOLSET_NOT_FOUND),
      counts_(ZAR_UPD_VOLSET_COUNTS) {}

Target::Target(Command& command, const FL_local& given)
    : command_(command),
      serial_(trimmed(given.fstvol)),
      sequence_(sequence_text(command.qualifiers()["FILSEQ"], given.filseq)),
      where_(by_filseq(serial_, given.filseq)),
      key_("FSTVOL=" + serial_ + ", FILSEQ=" + sequence_),
      not_found_(ZAR_UPD_FILE_NOT_FOUND),
      counts_(ZAR_UPD_FILE_COUNTS) {}

Status Target::report_counts(int processed, int failed) const {
  return command_.report(counts_, {processed, failed});
}

// Only a volume counts as failed when the operator declines it.
Status Target::report_declined() const {
  return report_counts(0, counts_ == ZAR_UPD_VOLUME_COUNTS ? 1 : 0);
}

}  // namespace zar::update
