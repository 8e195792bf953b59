#include <algorithm>

#include "runtime/date/dates.h"
#include "runtime/logical_names.h"
#include "support/guarded.h"
#include "support/text.h"
#include "zar/zaropts.h"

namespace zar {
namespace {

// How much of a value counts.
constexpr int32_t kValueWidth = 30;
constexpr size_t kDateOptionWidth = 9;
constexpr size_t kNumberWidth = 4;
constexpr size_t kListWidth = 13;

constexpr Date kOneDayRetention = 9992001;  // RETPD/001

void set_defaults(OP_local& options) {
  options = {};
  assign_padded(options.company, "");
  assign_padded(options.datefmt, "MM-DD-YYYY");
  assign_padded(options.roption, "210");
  options.abe = options.keytape = options.rperiod = kOneDayRetention;
  options.cday = options.cjob = options.dchg = options.gumlabel = options.lchg = 'N';
  options.cuser = 'Y';
  options.mixexp = 'W';
}

char list_item_code(std::string_view item) {
  const char second = item.size() > 1 ? item[1] : ' ';
  if (second == 'M') return '1';             // RMS
  if (second == 'U') return '3';             // RULE
  return item.starts_with('D') ? '2' : '0';  // DCL
}

// Each call stores one option, or returns false and leaves its field alone.
class OptionReader {
 public:
  enum class Extent { kWhole, kFirstWord };

  bool text(std::string_view name, std::span<char> field) const {
    const std::optional<std::string> value = table_.translate(name);
    if (value) assign_padded(field, *value);
    return value.has_value();
  }

  bool letter(std::string_view name, char& field) const { return text(name, {&field, 1}); }

  bool number(std::string_view name, uint16_t& field) const {
    char value[kNumberWidth];
    if (!text(name, value)) return false;
    field = is_digit(value[0]) ? static_cast<uint16_t>(leading_number(first_word(value))) : 0;
    return true;
  }

  bool date(std::string_view name, Extent extent, Date& field) const {
    char value[kDateOptionWidth];
    if (!text(name, value)) return false;
    const std::string_view kept = extent == Extent::kWhole ? trimmed(value) : first_word(value);
    const std::optional<Date> parsed = dates_.parse(padded(kept, kDateWidth));
    if (parsed) field = *parsed;
    return parsed.has_value();
  }

  bool list(std::string_view name, std::span<char> codes) const {
    char value[kListWidth];
    if (!text(name, value)) return false;
    std::string_view rest = first_word(value);
    for (char& code : codes) {
      const std::string_view item = rest.substr(0, rest.find(','));
      code = list_item_code(item);
      rest.remove_prefix(std::min(item.size() + 1, rest.size()));
    }
    return true;
  }

 private:
  LogicalNameTable table_ = LogicalNameTable::read(kSiteTable);
  Dates dates_;
};

bool read_options(OP_local& options) {
  using enum OptionReader::Extent;
  const OptionReader read;
  // clang-format off
  return read.date("QX_ZAR_ABE", kWhole, options.abe) &&
         read.letter("QX_ZAR_CDAY", options.cday) &&
         read.letter("QX_ZAR_CJOB", options.cjob) &&
         read.text("QX_ZAR_COMPANY", options.company) &&
         read.letter("QX_ZAR_CUSER", options.cuser) &&
         read.number("QX_ZAR_RCYCDAYS", options.rcycdays) &&
         read.letter("QX_ZAR_DCHG", options.dchg) &&
         read.text("QX_ZAR_DATEFMT", options.datefmt) &&
         read.letter("QX_ZAR_LAB", options.gumlabel) &&
         read.date("QX_ZAR_KEYTAPE", kFirstWord, options.keytape) &&
         read.letter("QX_ZAR_LCHG", options.lchg) &&
         read.letter("QX_ZAR_MIXEXP", options.mixexp) &&
         read.date("QX_ZAR_RP", kFirstWord, options.rperiod) &&
         read.list("QX_ZAR_RO", options.roption);
  // clang-format on
}

}  // namespace
}  // namespace zar

using namespace zar;

uint32_t zaropts(OP_local* options) {
  set_defaults(*options);
  return guarded(false, [&] { return read_options(*options); }) ? ZAR_SUCCESS : ZAR_FATAL;
}

uint32_t trnlog(const char* name, char* value, int32_t length, int32_t) {
  const auto found = guarded(std::nullopt, [&] { return logical_name(text_of(name)); });
  if (!found) return ZAR_FATAL;
  assign_padded({value, static_cast<size_t>(std::clamp(length, 0, kValueWidth))}, *found);
  return ZAR_SUCCESS;
}
