#include "console/answers.h"

#include "console/request.h"
#include "qx/reports.h"

namespace zar {
namespace {

void convert(const coldef& column, const void* record, char* out) {
  column.toconv(out, static_cast<const char*>(record) + column.recoff, column.dsplen);
}

}  // namespace

void _DBtoKPD(KPDDAT& request, Dictionary dictionary, const void* record) {
  const SharedDates dates;
  for (size_t i = 0; i < dictionary.size(); ++i) {
    const coldef& column = *dictionary[i];
    char buffer[COLDEF_TEXT_SIZE];
    convert(column, record, buffer);
    const std::string_view text = buffer;
    assign_terminated(request.colname[i], column.name);
    assign_terminated(request.colop[i], "=");
    assign_terminated(request.colval[i],
                      is_number(column) ? text : trimmed(text.substr(0, column.dsplen)));
  }
  set_column_count(request, dictionary.size());
}

RowWriter::RowWriter(FILE* handle, Dictionary dictionary)
    : handle_(handle), dictionary_(dictionary), buffers_(dictionary.size()) {
  for (const auto& buffer : buffers_) texts_.push_back(buffer.data());
}

bool RowWriter::write_header(std::span<const char* const> names) const {
  return putPXFdata(handle_, names.data(), static_cast<int>(names.size())) == 0;
}

bool RowWriter::write(const void* record) {
  for (size_t i = 0; i < dictionary_.size(); ++i) {
    convert(*dictionary_[i], record, buffers_[i].data());
  }
  return putPXFdata(handle_, texts_.data(), static_cast<int>(texts_.size())) == 0;
}

}  // namespace zar
