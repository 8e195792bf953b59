#include "update/qualifiers/field_values.h"

#include <algorithm>
#include <utility>

namespace zar::update {
namespace {

bool compare_prot_masks(Field stored, std::string_view given) {
  return std::ranges::all_of(stored, [&](char c) { return given.find(c) != given.npos; });
}

}  // namespace

void FieldValues::set_number(const Column& column, int32_t number) {
  set({.column = &column, .number = number});
}

void FieldValues::set_text(const Column& column, std::string_view text) {
  set({.column = &column, .text = padded(text, column.width)});
}

void FieldValues::set_mask(const Column& column, std::string_view mask) {
  set({.column = &column, .text = padded(mask, column.width), .is_mask = true});
}

void FieldValues::set(Entry entry) {
  std::erase_if(entries_, [&](const Entry& earlier) { return earlier.column == entry.column; });
  entries_.push_back(std::move(entry));
}

void FieldValues::store_in(void* record) const {
  for (const Entry& entry : entries_) {
    if (entry.column->is_text()) {
      entry.column->set_text(record, entry.text);
    } else {
      entry.column->set_number(record, entry.number);
    }
  }
}

bool FieldValues::agree_with(const void* record) const {
  return std::ranges::all_of(entries_, [&](const Entry& one) { return one.agrees_with(record); });
}

bool FieldValues::Entry::agrees_with(const void* record) const {
  if (!column->is_text()) return column->number(record) == number;
  const Field stored = column->bytes(record);
  return is_mask ? compare_prot_masks(stored, text) : std::ranges::equal(stored, text);
}

}  // namespace zar::update
