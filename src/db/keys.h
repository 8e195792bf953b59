#pragma once

#include "db/sql.h"

// The conditions by which catalogue rows are found.
namespace zar {

inline constexpr size_t kSerialLength = 6;

// A volume set; and all the volumes, or all the files, of that set.
inline std::string by_fstvol(Field fstvol) { return equals("fstvol", fstvol); }

inline std::string by_volser(Field volser) { return equals("volser", volser); }

inline std::string by_volseq(Field fstvol, int16_t volseq) {
  return all_of({by_fstvol(fstvol), equals("volseq", volseq)});
}

inline std::string by_filseq(Field fstvol, int16_t filseq) {
  return all_of({by_fstvol(fstvol), equals("filseq", filseq)});
}

inline std::string by_filename(Field cuserid, Field filename) {
  return all_of({equals("cuserid", cuserid), equals("filename", filename)});
}

}  // namespace zar
