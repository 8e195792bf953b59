#include "update/qualifiers/conversions.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "db/code_tables.h"
#include "db/keys.h"
#include "qx/media.h"
#include "runtime/date/time_of_day.h"
#include "runtime/messages.h"
#include "update/dialogue.h"
#include "update/volser_range.h"
#include "zar/zardsn.h"
#include "zar/zarstoi.h"

namespace zar::update {
namespace {

constexpr size_t kLongestDate = 11;
constexpr size_t kLongestTypeName = 8;
constexpr int32_t kLargestAuditCode = 5;
constexpr std::string_view kAccessLetters = "RWED";

struct OldMediaName {
  std::string_view old_name;
  std::string_view name;
  int16_t number;
};

constexpr OldMediaName TM_CONVERSION_MEDIA_TABLE[] = {
    {"TS", "9TR", 5},     {"HT", "9TR", 5},         {"TM", "9TR", 5},         {"7970E", "9TR", 5},
    {"STREAM", "9TR", 5}, {"DDS-1", "4MM", 8},      {"DDS-2", "4MM", 8},      {"SCSI-1", "4MM", 8},
    {"QIC", "CART", 38},  {"3480CART", "CART", 38}, {"3490CART", "CART", 38},
};

const OldMediaName* find_old_name(std::string_view name) {
  const auto* row = std::ranges::find(TM_CONVERSION_MEDIA_TABLE, name, &OldMediaName::old_name);
  return row == std::end(TM_CONVERSION_MEDIA_TABLE) ? nullptr : row;
}

// A name that is too long counts by its first seven characters.
std::string type_name(std::string_view text) {
  return std::string(text.size() <= kLongestTypeName ? text : text.substr(0, kLongestTypeName - 1));
}

// Each position of the text names an access by its letter, or says Y or N to its own.
std::optional<std::string> process_prot_mask(std::string_view text) {
  if (text.empty() || text.size() > kAccessLetters.size()) return std::nullopt;
  std::string mask(kAccessLetters.size(), ' ');
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == 'N' || text[i] == ' ') continue;
    const size_t access = text[i] == 'Y' ? i : kAccessLetters.find(text[i]);
    if (access == std::string_view::npos) return std::nullopt;
    mask[access] = kAccessLetters[access];
  }
  return mask;
}

class Converter {
 public:
  Converter(Session& session, feedback& fb, const TypedValue& typed, FieldValues& values)
      : session_(session), fb_(fb), typed_(typed), row_(typed.qualifier), values_(values) {}

  Status run() {
    using enum Conversion;
    switch (row_.conversion) {
      case kText: return accept(typed_.text);
      case kNumber:
      case kAuditCode:
      case kDays: return number();
      case kDate: return date();
      case kTime: return accept(parse_time(typed_.text));
      case kYesNo: return initial_of({"NO", "YES"});
      case kServiceState: return initial_of({"ACTIVE", "INACTIVE"});
      case kAccessKind: return initial_of({"APPEND", "INPUT", "OUTPUT", "RECREATE"});
      case kLabelType: return code(TM_LBLTYPE_TABLE);
      case kRecordFormat: return code(TM_RECFM_TABLE);
      case kOperatingSystem: return code(TM_OPSYS_TABLE);
      case kMedia: return media();
      case kDeviceType: return device_type();
      case kSerial:
      case kFormerSerial: return serial();
      case kFileName: return file_name();
      case kProtection: return protection();
    }
    return refuse(row_.invalid);
  }

 private:
  Status refuse(MessageCode code) const { return report(fb_, code, {typed_.prefix, typed_.text}); }

  Status accept(std::string_view text) {
    values_.set_text(typed_.column(), text);
    return ZAR_SUCCESS;
  }

  Status accept(std::optional<int32_t> number) {
    if (!number) return refuse(row_.invalid);
    values_.set_number(typed_.column(), *number);
    return ZAR_SUCCESS;
  }

  Status number() {
    const bool narrow = typed_.column().kind == ColumnKind::kInt16;
    feedback converted{};
    int32_t value = 0;
    zarstoi(&converted, std::string(typed_.text).c_str(), ZARSTOI_INT32, &value);
    if (converted.fdbk == ZAR_STOI_NOT_A_DIGIT) return refuse(row_.invalid);
    if (converted.fdbk != ZAR_STOI_CONVERTED ||
        (narrow && value > std::numeric_limits<int16_t>::max())) {
      return row_.conversion == Conversion::kDays ? report(fb_, row_.other, {typed_.text})
                                                  : refuse(row_.other);
    }
    if (row_.conversion == Conversion::kAuditCode && value > kLargestAuditCode) {
      return refuse(row_.invalid);
    }
    return accept(value);
  }

  Status date() {
    if (typed_.text.size() > kLongestDate) return refuse(row_.other);
    return accept(session_.parse_date(typed_.text));
  }

  Status initial_of(List<std::string_view> words) {
    const auto word = updte_seek_unique(typed_.text, words);
    return word ? accept(word->substr(0, 1)) : refuse(row_.invalid);
  }

  // Only as many characters count as the table's names have. The code 0, unknown, cannot be given.
  Status code(CodeTable table) {
    const auto found = code_of_name(table, typed_.text.substr(0, table.back().size()));
    return found.value_or(0) != 0 ? accept(*found) : refuse(row_.invalid);
  }

  Status media() {
    const std::string name = type_name(typed_.text);
    int16_t device_class = 0;
    int16_t type = 0;
    TypeCheck(QX_TAPE_CLASS_NAME, name.c_str(), &device_class, &type);
    if (type != 0) return accept(type);
    const OldMediaName* old = find_old_name(name);
    if (!old) return refuse(row_.invalid);
    report(row_.other, {name, old->name});
    return accept(old->number);
  }

  Status device_type() {
    const std::string name = type_name(typed_.text);
    int16_t device_class = 0;
    int16_t type = 0;
    TypeCheck(name.c_str(), "", &device_class, &type);
    if (device_class != 0) return accept(device_class);
    if (!find_old_name(name)) return refuse(row_.invalid);
    report(row_.other, {name, QX_TAPE_CLASS_NAME});
    return accept(QX_TAPE_CLASS);
  }

  // A former serial that has both faults is refused for its length, any other for its characters.
  Status serial() {
    const bool wrong_length = typed_.text.size() != kSerialLength;
    if (wrong_length && row_.conversion == Conversion::kFormerSerial) return refuse(row_.other);
    if (!updte_verify_volser(typed_.text)) return refuse(row_.invalid);
    return wrong_length ? refuse(row_.other) : accept(typed_.text);
  }

  // A name gives a generation and a version too.
  Status file_name() {
    dsn_info name{.style = ZARDSN_PLAIN};
    assign_padded(name.full, typed_.text.substr(0, typed_.column().width));
    const uint32_t result = zardsn(&name, ZARDSN_SPLIT);
    if (!ok(result) && row_.invalid != 0) {
      return refuse(result == ZARDSN_TOO_LONG ? row_.other : row_.invalid);
    }
    values_.set_number(typed_.table["filegen"], name.gen);
    values_.set_number(typed_.table["filever"], name.ver);
    return accept(trimmed(name.base));
  }

  Status protection() {
    const auto mask = process_prot_mask(typed_.text);
    if (!mask) return refuse(row_.invalid);
    values_.set_mask(typed_.column(), *mask);
    return ZAR_SUCCESS;
  }

  Session& session_;
  feedback& fb_;
  const TypedValue& typed_;
  const Qualifier& row_;
  FieldValues& values_;
};

}  // namespace

Status convert(Session& session, feedback& fb, const TypedValue& typed, FieldValues& values) {
  return Converter(session, fb, typed, values).run();
}

}  // namespace zar::update
