#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "qx/reports.h"
#include "reports/layout.h"
#include "support/descriptor.h"
#include "support/guarded.h"
#include "support/installation.h"
#include "support/text.h"

namespace zar::reports {
namespace {

constexpr std::string_view kDataSuffix = ".pxf";
constexpr unsigned kReportMode = 0666;

std::optional<std::string> read_template(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::nullopt;
  const auto path = installation_path(std::string("tape/templates/").append(name));
  return path ? read_file(*path) : std::nullopt;
}

std::optional<std::string> lay_out(std::string_view data, std::string_view template_text) {
  const auto names = take_record(data);
  auto layout = names ? Layout::parse(template_text, *names) : std::nullopt;
  if (!layout) return std::nullopt;

  Record first(names->size());
  std::string rows;
  while (!data.empty()) {
    const auto record = take_record(data);
    if (!record || record->size() != names->size()) return std::nullopt;
    if (rows.empty()) first = *record;
    rows += layout->row(*record);
  }
  return layout->head(first) + rows + layout->foot(first);
}

std::string report_path(std::string_view data_path, int edition) {
  if (data_path.ends_with(kDataSuffix)) data_path.remove_suffix(kDataSuffix.size());
  return std::string(data_path) + (edition == 1 ? ".txt" : formatted(".%d.txt", edition));
}

bool save_beside(std::string_view data_path, std::string_view report) {
  for (int edition = 1;; ++edition) {
    const std::string path = report_path(data_path, edition);
    Descriptor file = Descriptor::open(path, O_WRONLY | O_CREAT | O_EXCL, kReportMode);
    if (!file && errno == EEXIST) continue;
    if (!file) return false;
    if (file.write_all(report) && file.close()) return true;
    ::unlink(path.c_str());
    return false;
  }
}

bool generate(const std::string& data_path, std::string_view template_name) {
  const auto data = read_file(data_path);
  const auto template_text = read_template(template_name);
  const auto report = data && template_text ? lay_out(*data, *template_text) : std::nullopt;
  return report && save_beside(data_path, *report);
}

}  // namespace
}  // namespace zar::reports

int exgenrs(const char* data_path, const char* template_name) {
  if (!data_path || !template_name) return 1;
  return zar::guarded(1, [&] { return zar::reports::generate(data_path, template_name) ? 0 : 1; });
}

int exgenrs2(const char* data_path, const char* template_name, const char* /*options*/) {
  return exgenrs(data_path, template_name);
}
