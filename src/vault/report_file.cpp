#include "vault/report_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "runtime/logical_names.h"
#include "runtime/messages.h"
#include "support/descriptor.h"
#include "support/installation.h"
#include "support/text.h"

namespace zar::vault {
namespace {

constexpr int kFieldSize = 1024;
constexpr size_t kCompanyWidth = 30;
constexpr unsigned kDataMode = 0666;  // as the writer would create it

// The generator prints NAME.pxf as NAME.txt beside it. The writer empties a file that is there, so
// an edition is taken by creating its data file exclusively. `data_path` is the last one tried.
bool create_edition(const std::string& name, std::string& data_path) {
  for (int edition = 1;; ++edition) {
    const std::string stem = edition == 1 ? name : formatted("%s.%d", name.c_str(), edition);
    data_path = stem + ".pxf";
    std::error_code unknown;
    if (std::filesystem::exists(stem + ".txt", unknown)) continue;
    if (Descriptor::open(data_path, O_WRONLY | O_CREAT | O_EXCL, kDataMode)) return true;
    if (errno != EEXIST) return false;
  }
}

}  // namespace

ReportFile::ReportFile(const ReportForm& form, const std::string& name) : form_(form) {
  const auto stem = installation_path("tape/vault_repts/" + name);
  to_remove_ = stem && create_edition(*stem, path_);
  const int fields = static_cast<int>(form.fields.size());
  if (to_remove_) records_ = openPXF_W(path_.c_str(), fields, kFieldSize, form.fields.data());
  if (!is_open()) fail(ZAR_VLT_REPORT_NOT_CREATED);
}

ReportFile::~ReportFile() {
  if (is_open()) closePXF(records_);
  if (to_remove_) std::remove(path_.c_str());
}

bool ReportFile::write(List<std::string_view> texts) {
  if (!is_open()) {
    log_error(ZAR_VLT_REPORT_NOT_OPEN, {path_});
    return false;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    assign_terminated({records_->fields[i], kFieldSize}, texts[i]);
  }
  return putPXFdata(records_->handle, records_->fields, static_cast<int>(records_->nfields)) == 0 ||
         fail(ZAR_VLT_REPORT_NOT_WRITTEN);
}

bool ReportFile::finish() {
  if (closePXF(std::exchange(records_, nullptr)) != 0) return fail(ZAR_VLT_REPORT_NOT_CLOSED);
  const std::string template_name = std::string(form_.name) + ".R";
  return form_.generate(path_.c_str(), template_name.c_str()) == 0 ||
         fail(ZAR_VLT_REPORT_NOT_GENERATED);
}

bool ReportFile::fail(MessageCode code) const {
  log_error(code, {form_.name});
  return false;
}

std::string company_name() {
  return logical_name("QX_ZAR_COMPANY").value_or("").substr(0, kCompanyWidth);
}

}  // namespace zar::vault
