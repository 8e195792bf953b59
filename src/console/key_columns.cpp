#include <algorithm>
#include <cstdio>
#include <utility>

#include "runtime/status.h"
#include "support/text.h"
#include "zar/kpddat.h"

int _keys = 0;

namespace zar {
namespace {

constexpr std::string_view kKeys[] = {"FILENAME", "CPROGRAM"};
constexpr int kKeyCount = std::size(kKeys);
constexpr size_t kLongestShownKey = 256;

// `count` when there is no such column.
int position_of(std::string_view name, const KPDDAT& request, int count) {
  int position = 0;
  while (position < count && terminated(request.colname[position]) != name) ++position;
  return position;
}

void swap_columns(KPDDAT& request, int a, int b) {
  std::swap(request.colname[a], request.colname[b]);
  std::swap(request.colop[a], request.colop[b]);
  std::swap(request.colval[a], request.colval[b]);
}

const char* cut_at_blank(char* value) {
  const size_t length = first_word({value, kLongestShownKey}).size();
  value[value[0] == ' ' ? 1 : length] = '\0';
  return value;
}

}  // namespace
}  // namespace zar

uint32_t sortKeys(KPDDAT* request) {
  using namespace zar;
  const int count = getNbrCols(request) <= KPD_MOST_COLUMNS ? getNbrCols(request) : 0;
  const bool in_front = std::ranges::all_of(
      kKeys, [&](std::string_view key) { return position_of(key, *request, count) < kKeyCount; });
  _keys = 0;
  for (const std::string_view key : kKeys) {
    const int position = position_of(key, *request, count);
    if (position == count) continue;
    if (!in_front) swap_columns(*request, _keys, position);
    ++_keys;
  }
  return ZAR_SUCCESS;
}

void print_where(KPDDAT* request) {
  std::fprintf(stderr, "WHERE:\nFILENAME = '%s'\nCPROGRAM = '%s'\n",
               zar::cut_at_blank(request->colval[0]), zar::cut_at_blank(request->colval[1]));
}
