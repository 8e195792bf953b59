#pragma once

#include <string>
#include <string_view>

#include "db/sql.h"
#include "qx/reports.h"
#include "runtime/status.h"

namespace zar::vault {

// What one kind of report is made of.
struct ReportForm {
  std::string_view name;  // its template is this name and ".R"
  std::span<const char* const> fields;
  int (*generate)(const char* data_path, const char* template_name);
};

// A report's data file under tape/vault_repts. A call that fails has logged why. Unless it is kept,
// destroying it removes it, so that no part of a list is taken for the whole.
class ReportFile {
 public:
  // The file is NAME.pxf, printed as NAME.txt. When either is there already, from an earlier report
  // or from a process that had the same id, the file is the first later edition of which neither
  // is: NAME.2.pxf, printed as NAME.2.txt, and so on.
  ReportFile(const ReportForm& form, const std::string& name);
  ReportFile(const ReportFile&) = delete;
  ~ReportFile();

  bool is_open() const { return records_ != nullptr; }

  // One text for each field of the form.
  bool write(List<std::string_view> texts);

  // Closes the file and has the printed report made from it.
  bool finish();

  // Leaves a finished file on disk.
  void keep() { to_remove_ = false; }

 private:
  bool fail(MessageCode code) const;

  const ReportForm& form_;
  std::string path_;
  pxf_file* records_ = nullptr;
  bool to_remove_ = false;
};

// The name at the head of every report.
std::string company_name();

// In place of a value, on the one line of a report that has nothing to list.
inline constexpr std::string_view kNone = "-NONE-";

}  // namespace zar::vault
