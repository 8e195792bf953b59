#pragma once

#include "vault/criteria.h"
#include "vault/report_file.h"

namespace zar::vault {

// The volume sets that one descriptor takes from home in this cycle. A report that cannot be made
// is logged and does not stop the cycle.
class SelectionReport {
 public:
  explicit SelectionReport(const Criteria& criteria);

  void add(std::string_view volset, std::string_view filename);
  void finish();

 private:
  const Criteria& criteria_;
  std::string company_ = company_name();
  ReportFile file_;
  bool empty_ = true;
};

}  // namespace zar::vault
