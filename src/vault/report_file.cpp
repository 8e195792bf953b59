#include "vault/report_file.h"

#include <cstdio>
#include <utility>

#include "runtime/logical_names.h"
#include "runtime/messages.h"
#include "support/installation.h"

namespace zar::vault {
namespace {

constexpr int kFieldSize = 1024;
constexpr size_t kCompanyWidth = 30;

}  // namespace

ReportFile::ReportFile(const ReportForm& form, const std::string& file_name)
    : form_(form), path_(installation_path("tape/vault_repts/" + file_name).value_or("")) {
  const int fields = static_cast<int>(form.fields.size());
  if (!path_.empty()) records_ = openPXF_W(path_.c_str(), fields, kFieldSize, form.fields.data());
  to_remove_ = is_open();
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
