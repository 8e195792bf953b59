#include <memory>
#include <vector>

#include "qx/reports.h"
#include "reports/csv.h"
#include "support/guarded.h"

namespace zar::reports {
namespace {

struct DataFile : pxf_file {
  DataFile(size_t count, size_t size)
      : pxf_file{.field_size = size, .nfields = count}, buffers(count * size) {
    for (size_t i = 0; i < count; ++i) fields[i] = &buffers[i * size];
  }

  std::vector<char> buffers;
};

pxf_file* create(const char* path, std::span<const char* const> names, size_t field_size) {
  auto file = std::make_unique<DataFile>(names.size(), field_size);
  file->handle = std::fopen(path, "we");
  if (!file->handle) return nullptr;
  if (write_record(file->handle, names)) return file.release();
  closePXF(file.release());
  return nullptr;
}

}  // namespace
}  // namespace zar::reports

pxf_file* openPXF_W(const char* path, int nfields, int field_size, const char* const* names) {
  if (!path || !names || nfields < 1 || nfields > QX_PXF_MOST_FIELDS || field_size < 1) {
    return nullptr;
  }
  return zar::guarded(nullptr, [&] {
    return zar::reports::create(path, {names, static_cast<size_t>(nfields)}, field_size);
  });
}

int putPXFdata(FILE* handle, const char* const* fields, int nfields) {
  if (!handle || !fields || nfields < 1) return 1;
  return zar::reports::write_record(handle, {fields, static_cast<size_t>(nfields)}) ? 0 : 1;
}

int closePXF(pxf_file* file) {
  if (!file) return 1;
  const std::unique_ptr<zar::reports::DataFile> owned(static_cast<zar::reports::DataFile*>(file));
  const bool whole = std::ferror(owned->handle) == 0;
  return std::fclose(owned->handle) == 0 && whole ? 0 : 1;
}
