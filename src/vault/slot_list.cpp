#include "vault/slot_list.h"

#include <unistd.h>

#include "db/code_tables.h"
#include "vault/report_file.h"

namespace zar::vault {
namespace {

constexpr const char* kFields[] = {"COMPNAME",  "REPTTYPE",  "VAULTNAME", "SLOTCLIP",
                                   "SLOTUSAGE", "VAULTDESC", "SLOT",      "VOLSER",
                                   "VOLSET",    "MTYPE",     "MCLASS"};

int generate(const char* data_path, const char* template_name) {
  return exgenrs2(data_path, template_name, "n");
}

constexpr ReportForm kListForm{"VAULT", kFields, generate};

std::string file_name(const ListKind& kind, const VaultRow& vault) {
  return std::string(kind.type) +
         formatted("_%s_%d", percent_encoded(vault.name).c_str(), getpid());
}

std::string_view media_field(std::string_view name) {
  constexpr size_t kWidth = 8;
  return name.empty() ? "  -  " : name.substr(0, kWidth);
}

class SlotList {
 public:
  SlotList(const ListKind& kind, const VaultRow& vault)
      : kind_(kind), vault_(vault), file_(kListForm, file_name(kind, vault)) {}

  bool print(std::span<const ListLine> lines) {
    if (!file_.is_open() || !write_lines(lines) || !file_.finish()) return false;
    file_.keep();
    return true;
  }

 private:
  bool write_lines(std::span<const ListLine> lines) {
    if (lines.empty()) return write(0, kNone, {0, std::string(kNone), std::string(kNone)});
    size_t usage = lines.size();
    for (const ListLine& line : lines) {
      if (!write(usage, formatted("%06d", line.slot), line)) return false;
      if (kind_.counts_down) --usage;
    }
    return true;
  }

  bool write(size_t usage, std::string_view slot, const ListLine& line) {
    return file_.write({company_, kind_.type, vault_.name, kind_.caption, std::to_string(usage),
                        vault_.description, slot, line.volser, line.volset,
                        media_field(media_type_name(line.mediatype, line.mediaclass)),
                        media_field(device_class_name(line.mediaclass))});
  }

  const ListKind& kind_;
  const VaultRow& vault_;
  std::string company_ = company_name();
  ReportFile file_;
};

}  // namespace

bool print_list(const ListKind& kind, const VaultRow& vault, std::span<const ListLine> lines) {
  return SlotList(kind, vault).print(lines);
}

}  // namespace zar::vault
