#include <algorithm>
#include <cstring>

#include "console/converter_tools.h"
#include "console/converters.h"
#include "db/code_tables.h"
#include "qx/common.h"
#include "qx/media.h"
#include "runtime/numbers.h"

namespace zar {
namespace {

// In every code table, and for devices and media, the number 0 means unknown.
constexpr int16_t kUnknown = 0;
constexpr std::string_view kUnknownPrefix = "UNK";
constexpr std::string_view kNoRecordFormat = "    ";

int put_name(char* out, CodeTable table, const void* field, std::string_view unknown) {
  const auto code = load<int16_t>(field);
  return put_text(out, code == kUnknown ? unknown : name_of_code(table, code).value_or(unknown));
}

// Leaves the typed text as the table would show it: upper case, and padded to `len`.
int16_t look_up(CodeTable table, char* text, int len) {
  const auto typed = static_cast<int>(std::strlen(strupr(text)));
  if (typed < len) *std::fill_n(text + typed, len - typed, ' ') = '\0';
  return code_of_name(table, text_of(text).substr(0, table.back().size())).value_or(kUnknown);
}

int validate_name(CodeTable table, char* text, int len) {
  const bool known = look_up(table, text, len) != kUnknown;
  return valid_if(known || text_of(text).starts_with(kUnknownPrefix));
}

std::optional<int16_t> device_number(char* text) {
  int16_t device = kUnknown;
  int16_t media = kUnknown;
  if (TypeCheck(strupr(text), "", &device, &media) != 0) return std::nullopt;
  return device;
}

std::optional<int16_t> media_number(char* text) {
  int16_t media = kUnknown;
  if (NameToType(strupr(text), &media) != 0) return std::nullopt;
  return media;
}

}  // namespace

int tolbl(char* out, const void* field, int /*len*/) {
  return put_name(out, TM_LBLTYPE_TABLE, field, TM_LBLTYPE_TABLE[kUnknown]);
}

int toopsys(char* out, const void* field, int /*len*/) {
  return put_name(out, TM_OPSYS_TABLE, field, TM_OPSYS_TABLE[kUnknown]);
}

int torecfm(char* out, const void* field, int /*len*/) {
  return put_name(out, TM_RECFM_TABLE, field, kNoRecordFormat);
}

int todev(char* out, const void* field, int /*len*/) {
  return put_text(out, device_class_name(load<int16_t>(field)));
}

int tomedia(char* out, const void* field, int /*len*/) {
  return put_text(out, tape_media_name(load<int16_t>(field)));
}

int fromlbl(char* text, char* out, int len) {
  return put_number(out, look_up(TM_LBLTYPE_TABLE, text, len));
}

int fromopsys(char* text, char* out, int len) {
  return put_number(out, look_up(TM_OPSYS_TABLE, text, len));
}

int fromrecfm(char* text, char* out, int len) {
  return put_number(out, look_up(TM_RECFM_TABLE, text, len));
}

int fromdev(char* text, char* out, int /*len*/) {
  return put_number(out, device_number(text).value_or(kUnknown));
}

int frommedia(char* text, char* out, int /*len*/) {
  return put_number(out, media_number(text).value_or(kUnknown));
}

int lblval(char* text, int len) { return validate_name(TM_LBLTYPE_TABLE, text, len); }

int opsysval(char* text, int len) { return validate_name(TM_OPSYS_TABLE, text, len); }

int recfmval(char* text, int len) { return validate_name(TM_RECFM_TABLE, text, len); }

int devval(char* text, int /*len*/) { return valid_if(device_number(text).has_value()); }

int mediaval(char* text, int /*len*/) { return valid_if(media_number(text).has_value()); }

}  // namespace zar
