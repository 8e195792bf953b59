// An input is "verb;object;user;" and then "name;operator;value;" for each column. Every entry
// gets the request, whatever its verb and object say.

#include <algorithm>
#include <vector>

#include "support/text.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/fuzz/small_catalogue.h"
#include "zar/zar.h"

namespace zar::test {
namespace {

// A text may fill its field, and then has no terminator.
void fill(std::span<char> field, const std::string& text) { text.copy(field.data(), field.size()); }

KPDDAT request_of(Input input) {
  KPDDAT request{.reqflags = KPD_PICK_LIST};
  fill(request.verb, input.next());
  fill(request.object, input.next());
  fill(request.user, input.next());
  int count = 0;
  for (; count < KPD_COLUMN_SLOTS && !input.at_end(); ++count) {
    fill(request.colname[count], input.next());
    fill(request.colop[count], input.next());
    fill(request.colval[count], input.next());
  }
  fill(request.ncols, std::to_string(count));
  return request;
}

// Each entry gets a copy, since it may answer into it.
void send(int (*entry)(KPDDAT*), KPDDAT request, FILE* rows = nullptr) {
  request.outhandle = rows;
  const int result = entry(&request);
  require(result == 0 || result == 1, "an entry returns 0 or 1");
}

void select_everywhere(const KPDDAT& request) {
  for (const auto select : {FILE_Select, VOLUME_Select, VOLSET_Select, VCD_Select}) {
    send(select, request);
    send(select, request, stdout);
  }
  send(OPTION_Select, request);
  send(VCD_GetDefaults, request);
}

void convert_to_command(KPDDAT request) {
  std::vector<char> buffer(KPD_LINE_SIZE);
  const bool refused = Convert_KPDDATtoCommandLine(&request, buffer.data()) != 0;
  const std::string_view line = buffer.data();
  require(refused == line.empty(), "a refusal alone leaves the line empty", line);
  require(std::ranges::none_of(line, is_control), "a command is one line", line);
  require(std::ranges::count(line, '"') % 2 == 0, "its quotes are closed", line);
}

void validate_columns(const KPDDAT& request) {
  for (int i = 0; i < std::min<int>(getNbrCols(&request), KPD_COLUMN_SLOTS); ++i) {
    const std::string_view name = terminated(request.colname[i]);
    const std::string value(terminated(request.colval[i]));
    VCD_ValidateValues(std::string(name).append("=").append(value).data());
    for (const auto& dictionary : {std::span<coldef>(VS_dat), {VL_dat}, {FL_dat}, {OP_dat}}) {
      for (const coldef& column : dictionary) {
        if (column.name != name) continue;
        std::vector<char> text(std::max<size_t>(value.size(), column.dsplen) + 1);
        value.copy(text.data(), value.size());
        column.validate(text.data(), column.dsplen);
      }
    }
  }
}

void try_request(KPDDAT request) {
  static SmallCatalogue catalogue;
  catalogue.restore();
  const WrappedClient client(forward_sound_sql);
  TABLE_Init();
  VCD_Init();

  CONNECT_Auth(&request);
  TAPE_ValidateSecurity(&request);
  validate_columns(request);
  convert_to_command(request);
  select_everywhere(request);
  require(!catalogue.changed(), "a question changes nothing");
  send(vcd_api, request);
}

}  // namespace
}  // namespace zar::test

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zar::test::try_request(zar::test::request_of({data, size}));
  return 0;
}
