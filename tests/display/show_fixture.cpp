#include "tests/display/show_fixture.h"

#include "db/code_tables.h"
#include "display/templates.h"
#include "qx/media.h"

namespace zar::test {
namespace {

void fill_field(void* record, char letter, const Column& column, int place) {
  if (column.kind == ColumnKind::kDate) return column.set_number(record, 124000 + place);
  if (column.kind == ColumnKind::kTime) return column.set_number(record, 111111 * place);
  if (!column.is_text()) return column.set_number(record, place);
  std::string text = letter + upper(column.name);
  text.resize(column.width, '_');
  if (column.width == 1) text[0] = static_cast<char>('A' + place % 26);
  column.set_text(record, text);
}

void fill(void* record, char letter, std::span<const Column> columns) {
  int place = 0;
  for (const Column& column : columns) fill_field(record, letter, column, ++place);
}

int16_t system_code(std::string_view name) { return code_of_name(TM_OPSYS_TABLE, name).value(); }

}  // namespace

ShowFixture::ShowFixture() {
  fill(&volset_, 's', kVolsetColumns);
  fill(&volume_, 'v', kVolumeColumns);
  fill(&file_, 'f', kFileColumns);
  fill(&options_, 'o', kOptionColumns);
  volset_.auopsys = volume_.auopsys = file_.auopsys = system_code("UNIX");
  file_.copsys = system_code("VMS");
  file_.lopsys = system_code("MVS");
  volume_.ldevtype = file_.cdevtype = QX_TAPE_CLASS;
  EXPECT_EQ(NameToType("CART", &volume_.media), 0);

  EXPECT_EQ(zardate(&request_.dthandle_p, &fb_, ZARDATE_OPEN, &date_), ZAR_SUCCESS);
  request_.dtrec_p = &date_;
  request_.outmode = ZARSHOW_BY_SCREEN;
}

ShowFixture::~ShowFixture() { zardate(&request_.dthandle_p, &fb_, ZARDATE_CLOSE, &date_); }

void ShowFixture::select(int32_t kind, int32_t subtype) {
  request_.kind = kind;
  request_.subtype = subtype;
  switch (kind) {
    case ZARSHOW_VOLSET: request_.record_p = &volset_; break;
    case ZARSHOW_VOLUME: request_.record_p = &volume_; break;
    case ZARSHOW_FILE: request_.record_p = &file_; break;
    case ZARSHOW_OPTIONS: request_.record_p = &options_; break;
    default: request_.record_p = &related_;
  }
}

}  // namespace zar::test
