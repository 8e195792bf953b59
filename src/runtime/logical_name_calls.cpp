#include <unistd.h>

#include <algorithm>

#include "runtime/locked_file.h"
#include "runtime/logical_names.h"
#include "runtime/numbers.h"
#include "support/guarded.h"
#include "support/text.h"
#include "zar/logical.h"

namespace zar {
namespace {

using Case = LogicalNameTable::Case;
using IfMissing = LockedFile::IfMissing;

Case case_of(const uint32_t* attributes) {
  return attributes && (*attributes & ZAR_LNM_CASE_BLIND) != 0 ? Case::kBlind : Case::kExact;
}

std::string_view counted(const str_dsc& text) { return {text.pointer, text.length}; }

std::optional<std::string_view> value_in(const item_list* item) {
  for (; item && (item->buffer_length != 0 || item->item_code != 0); ++item) {
    if (item->item_code != ZAR_ITEM_VALUE) continue;
    return terminated({static_cast<const char*>(item->buffer), item->buffer_length});
  }
  return {};
}

void put_value(std::string_view value, const item_list& item) {
  const size_t room = std::max<int16_t>(static_cast<int16_t>(item.buffer_length), 0);
  const size_t length = value.copy(static_cast<char*>(item.buffer), room);
  if (item.return_length) *item.return_length = static_cast<uint32_t>(length);
}

// Writes the table back if `change` returns true.
template <class Change>
bool change_table(const str_dsc& table, IfMissing if_missing, Change change) {
  const auto file = LockedFile::open(LogicalNameTable::path_of(text_of(table.pointer)), if_missing);
  if (!file) return false;
  std::optional<std::string> text = file->read();
  if (!text) return false;
  LogicalNameTable names(std::move(*text));
  return change(names) && file->replace(names.text());
}

bool translate(const str_dsc& table, std::string_view name, Case letters, const item_list& item) {
  const auto value = LogicalNameTable::read(text_of(table.pointer)).translate(name, letters);
  if (value) put_value(*value, item);
  return value.has_value();
}

bool define(const str_dsc& table, std::string_view name, Case letters, const item_list* items) {
  const std::optional<std::string_view> value = value_in(items);
  if (!value) return false;
  const std::optional<std::string> line = LogicalNameTable::definition(name, *value);
  if (!line) return false;
  std::optional<std::string> old_value;
  const bool written = change_table(table, IfMissing::kCreate, [&](LogicalNameTable& names) {
    old_value = names.translate(name, letters);
    while (names.remove(name)) continue;  // any line left would hide the new one
    names.append(*line);
    return true;
  });
  if (written && old_value) put_value(*old_value, items[0]);
  return written;
}

template <class Call>
int32_t answer(Call call) {
  return guarded(false, call) ? ZAR_SYS_DONE : ZAR_SYS_NOT_DONE;
}

}  // namespace
}  // namespace zar

using namespace zar;

int32_t sys_trnlnm(const uint32_t* attributes, const str_dsc* table, const str_dsc* name, int32_t,
                   const item_list* items) {
  return answer([&] { return translate(*table, counted(*name), case_of(attributes), items[0]); });
}

int32_t sys_crelnm(const uint32_t* attributes, const str_dsc* table, const str_dsc* name, int32_t,
                   const item_list* items) {
  return answer([&] { return define(*table, counted(*name), case_of(attributes), items); });
}

int32_t sys_dellnm(const uint32_t*, const str_dsc* table, const str_dsc* name, int32_t,
                   const item_list*) {
  const auto removal = [&](LogicalNameTable& names) { return names.remove(counted(*name)); };
  return answer([&] { return change_table(*table, IfMissing::kFail, removal); });
}

int32_t sys_getjpiw(uintptr_t, const void*, const void*, const item_list* items, const void*,
                    const void*) {
  if (items->item_code != ZAR_ITEM_PID || !items->buffer) return ZAR_SYS_NOT_DONE;
  store<int32_t>(items->buffer, getpid());
  if (items->return_length) *items->return_length = sizeof(int32_t);
  return ZAR_SYS_DONE;
}
