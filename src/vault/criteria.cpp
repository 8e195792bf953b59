#include "vault/criteria.h"

#include <algorithm>

#include "vault/descriptor.h"
#include "vault/rows.h"

namespace zar::vault {
namespace {

constexpr std::string_view kExactNames = "filename NOT LIKE '%*%' AND filename NOT LIKE '%?%'";
constexpr std::string_view kPatterns = "filename LIKE '%*%' OR filename LIKE '%?%'";

std::string sql_pattern(std::string_view name) {
  std::string pattern(name);
  std::ranges::replace(pattern, '*', '%');
  std::ranges::replace(pattern, '?', '_');
  return pattern;
}

std::string matching(std::string_view column, std::string_view name) {
  if (name.empty()) return "";
  const std::string pattern = sql_pattern(name);
  return pattern == name ? equals(column, name)
                         : std::string(column) + " LIKE " + sql_literal(pattern);
}

Criteria criteria_of(const VC_local& descriptor) {
  const std::string_view filename = first_word(descriptor.FILENAME);
  const std::string_view cprogram = first_word(descriptor.CPROGRAM);
  return {.schedule = std::string(trimmed(descriptor.SCHEDULE)),
          .filename = sql_pattern(filename),
          .cprogram = sql_pattern(cprogram),
          .separate_files = descriptor.SEPDSN == 'Y',
          .separate_programs = descriptor.SEPJOB == 'Y',
          .condition = all_of({matching("fl.filename", filename), matching("fl.cprogram", cprogram),
                               descriptor.ABEND == 'Y' ? "vs.fabort = 'Y'" : ""})};
}

}  // namespace

Status read_criteria(Database db, std::vector<Criteria>& criteria) {
  std::vector<VC_local> descriptors;
  for (const std::string_view pass : {kExactNames, kPatterns}) {
    ZAR_TRY(read_rows(db, pass, kDescriptorOrder, descriptors));
  }
  for (const VC_local& descriptor : descriptors) criteria.push_back(criteria_of(descriptor));
  return ZAR_SUCCESS;
}

}  // namespace zar::vault
