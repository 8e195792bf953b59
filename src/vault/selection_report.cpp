#include "vault/selection_report.h"

#include <unistd.h>

namespace zar::vault {
namespace {

constexpr const char* kFields[] = {"COMPNAME", "FILENAME", "CPROGRAM",
                                   "SCHEDULE", "VOLSET",   "FILENAME2"};
constexpr ReportForm kSelectionForm{"VAULTSELECT", kFields, exgenrs};

std::string_view name_field(std::string_view name) {
  constexpr size_t kWidth = 80;
  return name.substr(0, kWidth);
}

}  // namespace

SelectionReport::SelectionReport(const Criteria& criteria)
    : criteria_(criteria), file_(kSelectionForm, formatted("vaultS%d", getpid())) {}

void SelectionReport::add(std::string_view volset, std::string_view filename) {
  empty_ = false;
  file_.write({company_, name_field(criteria_.filename), name_field(criteria_.cprogram),
               name_field(criteria_.schedule), volset, name_field(filename)});
}

void SelectionReport::finish() {
  if (!file_.is_open()) return;
  if (empty_) add(kNone, kNone);
  file_.finish();
}

}  // namespace zar::vault
