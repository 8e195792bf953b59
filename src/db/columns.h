#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "support/text.h"
#include "zar/records.h"

// The one description of the catalogue records' columns. Reading and writing rows, the SHOW
// screens and the console dictionaries all take their names, positions and widths from here.
namespace zar {

enum class ColumnKind : uint8_t { kChar, kVarchar, kInt16, kInt32, kDate, kTime };

// A named field of a record. `record` is always a record of the column's own table.
struct Column {
  std::string_view name;
  ColumnKind kind;
  uint16_t offset;
  uint16_t width;

  constexpr bool is_text() const {
    return kind == ColumnKind::kChar || kind == ColumnKind::kVarchar;
  }

  Field bytes(const void* record) const {
    return {static_cast<const char*>(record) + offset, width};
  }
  std::span<char> bytes(void* record) const { return {static_cast<char*>(record) + offset, width}; }

  // The text as the catalogue stores it: without padding, and a varchar up to its first blank.
  std::string_view text(const void* record) const;
  void set_text(void* record, std::string_view text) const;

  int32_t number(const void* record) const;
  void set_number(void* record, int32_t number) const;
};

struct Table {
  std::string_view name;
  std::span<const Column> columns;
  int spare_integers;

  // The column of this name, in either case; null when there is none.
  constexpr const Column* find(std::string_view column_name) const {
    for (const Column& column : columns) {
      if (equals_ignoring_case(column.name, column_name)) return &column;
    }
    return nullptr;
  }

  // For names in the source: in a constexpr table, one that is misspelt does not compile.
  constexpr const Column& operator[](std::string_view column_name) const {
    for (const Column& column : columns) {
      if (equals_ignoring_case(column.name, column_name)) return column;
    }
    throw std::out_of_range("no such column");
  }
};

#define ZAR_COLUMN(Record, field, kind) \
  ::zar::Column { #field, ::zar::ColumnKind::kind, offsetof(Record, field), sizeof(Record::field) }

// clang-format off
inline constexpr Column kVolsetColumns[] = {
    ZAR_COLUMN(VS_local, fstvol, kChar),
    ZAR_COLUMN(VS_local, volcnt, kInt16),
    ZAR_COLUMN(VS_local, filecnt, kInt16),
    ZAR_COLUMN(VS_local, lbltype, kInt16),
    ZAR_COLUMN(VS_local, cdate, kDate),
    ZAR_COLUMN(VS_local, ctime, kTime),
    ZAR_COLUMN(VS_local, ldate, kDate),
    ZAR_COLUMN(VS_local, luserid, kVarchar),
    ZAR_COLUMN(VS_local, expdt, kDate),
    ZAR_COLUMN(VS_local, eexpdt, kDate),
    ZAR_COLUMN(VS_local, edmid, kChar),
    ZAR_COLUMN(VS_local, fscratch, kChar),
    ZAR_COLUMN(VS_local, fmount, kChar),
    ZAR_COLUMN(VS_local, fopen, kChar),
    ZAR_COLUMN(VS_local, fabort, kChar),
    ZAR_COLUMN(VS_local, ftemp, kChar),
    ZAR_COLUMN(VS_local, protsys, kChar),
    ZAR_COLUMN(VS_local, protgrp, kChar),
    ZAR_COLUMN(VS_local, protown, kChar),
    ZAR_COLUMN(VS_local, protwld, kChar),
    ZAR_COLUMN(VS_local, aucode, kInt16),
    ZAR_COLUMN(VS_local, audate, kDate),
    ZAR_COLUMN(VS_local, aunode, kVarchar),
    ZAR_COLUMN(VS_local, auopsys, kInt16),
    ZAR_COLUMN(VS_local, autime, kTime),
    ZAR_COLUMN(VS_local, aupgmid, kChar),
    ZAR_COLUMN(VS_local, auuserid, kVarchar),
};

inline constexpr Column kVolumeColumns[] = {
    ZAR_COLUMN(VL_local, volser, kChar),
    ZAR_COLUMN(VL_local, fstvol, kChar),
    ZAR_COLUMN(VL_local, volseq, kInt16),
    ZAR_COLUMN(VL_local, file17, kChar),
    ZAR_COLUMN(VL_local, filegen, kInt16),
    ZAR_COLUMN(VL_local, filever, kInt16),
    ZAR_COLUMN(VL_local, density, kInt32),
    ZAR_COLUMN(VL_local, media, kInt16),
    ZAR_COLUMN(VL_local, blkcnt, kInt32),
    ZAR_COLUMN(VL_local, usecnt, kInt16),
    ZAR_COLUMN(VL_local, clncnt, kInt16),
    ZAR_COLUMN(VL_local, clndate, kDate),
    ZAR_COLUMN(VL_local, clnuse, kInt16),
    ZAR_COLUMN(VL_local, location, kChar),
    ZAR_COLUMN(VL_local, container, kChar),
    ZAR_COLUMN(VL_local, locdate, kDate),
    ZAR_COLUMN(VL_local, loctime, kTime),
    ZAR_COLUMN(VL_local, slot, kChar),
    ZAR_COLUMN(VL_local, srvcdesc, kChar),
    ZAR_COLUMN(VL_local, prerrc, kInt16),
    ZAR_COLUMN(VL_local, prerri, kInt16),
    ZAR_COLUMN(VL_local, pwerrc, kInt16),
    ZAR_COLUMN(VL_local, pwerri, kInt16),
    ZAR_COLUMN(VL_local, trerrc, kInt16),
    ZAR_COLUMN(VL_local, trerri, kInt16),
    ZAR_COLUMN(VL_local, twerrc, kInt16),
    ZAR_COLUMN(VL_local, twerri, kInt16),
    ZAR_COLUMN(VL_local, efstvol, kChar),
    ZAR_COLUMN(VL_local, evolseq, kInt16),
    ZAR_COLUMN(VL_local, lunit, kChar),
    ZAR_COLUMN(VL_local, ldevtype, kInt16),
    ZAR_COLUMN(VL_local, bthdate, kDate),
    ZAR_COLUMN(VL_local, vendor, kChar),
    ZAR_COLUMN(VL_local, fbadtap, kChar),
    ZAR_COLUMN(VL_local, ferase, kChar),
    ZAR_COLUMN(VL_local, fezar, kChar),
    ZAR_COLUMN(VL_local, fclean, kChar),
    ZAR_COLUMN(VL_local, fservice, kChar),
    ZAR_COLUMN(VL_local, aucode, kInt16),
    ZAR_COLUMN(VL_local, audate, kDate),
    ZAR_COLUMN(VL_local, aunode, kVarchar),
    ZAR_COLUMN(VL_local, auopsys, kInt16),
    ZAR_COLUMN(VL_local, autime, kTime),
    ZAR_COLUMN(VL_local, aupgmid, kChar),
    ZAR_COLUMN(VL_local, auuserid, kVarchar),
    ZAR_COLUMN(VL_local, full, kChar),
};

inline constexpr Column kFileColumns[] = {
    ZAR_COLUMN(FL_local, filename, kChar),
    ZAR_COLUMN(FL_local, filegen, kInt16),
    ZAR_COLUMN(FL_local, filever, kInt16),
    ZAR_COLUMN(FL_local, fstvol, kChar),
    ZAR_COLUMN(FL_local, filseq, kInt16),
    ZAR_COLUMN(FL_local, volser, kChar),
    ZAR_COLUMN(FL_local, volcnt, kInt16),
    ZAR_COLUMN(FL_local, recfm, kInt16),
    ZAR_COLUMN(FL_local, lrecl, kInt32),
    ZAR_COLUMN(FL_local, blksize, kInt32),
    ZAR_COLUMN(FL_local, blkcnt, kInt32),
    ZAR_COLUMN(FL_local, expdt, kDate),
    ZAR_COLUMN(FL_local, expdtorg, kChar),
    ZAR_COLUMN(FL_local, cdate, kDate),
    ZAR_COLUMN(FL_local, cddname, kChar),
    ZAR_COLUMN(FL_local, cjob, kChar),
    ZAR_COLUMN(FL_local, cnode, kVarchar),
    ZAR_COLUMN(FL_local, copsys, kInt16),
    ZAR_COLUMN(FL_local, cprogram, kChar),
    ZAR_COLUMN(FL_local, cstep, kChar),
    ZAR_COLUMN(FL_local, ctime, kTime),
    ZAR_COLUMN(FL_local, cunit, kChar),
    ZAR_COLUMN(FL_local, cdevtype, kInt16),
    ZAR_COLUMN(FL_local, cuserid, kVarchar),
    ZAR_COLUMN(FL_local, cgroup, kInt16),
    ZAR_COLUMN(FL_local, cuic, kInt32),
    ZAR_COLUMN(FL_local, ldate, kDate),
    ZAR_COLUMN(FL_local, lddname, kChar),
    ZAR_COLUMN(FL_local, ljob, kChar),
    ZAR_COLUMN(FL_local, lnode, kVarchar),
    ZAR_COLUMN(FL_local, lopsys, kInt16),
    ZAR_COLUMN(FL_local, ltime, kTime),
    ZAR_COLUMN(FL_local, luserid, kVarchar),
    ZAR_COLUMN(FL_local, lunit, kChar),
    ZAR_COLUMN(FL_local, ldevtype, kInt16),
    ZAR_COLUMN(FL_local, fopen, kChar),
    ZAR_COLUMN(FL_local, faccess, kChar),
    ZAR_COLUMN(FL_local, fcatlg, kChar),
    ZAR_COLUMN(FL_local, acct, kChar),
    ZAR_COLUMN(FL_local, aucode, kInt16),
    ZAR_COLUMN(FL_local, audate, kDate),
    ZAR_COLUMN(FL_local, aunode, kVarchar),
    ZAR_COLUMN(FL_local, auopsys, kInt16),
    ZAR_COLUMN(FL_local, autime, kTime),
    ZAR_COLUMN(FL_local, aupgmid, kChar),
    ZAR_COLUMN(FL_local, auuserid, kVarchar),
};
// clang-format on

inline constexpr Table kVolsetTable{"qx_zar.zar_volset", kVolsetColumns, 6};
inline constexpr Table kVolumeTable{"qx_zar.zar_vol", kVolumeColumns, 7};
inline constexpr Table kFileTable{"qx_zar.zar_file", kFileColumns, 6};

constexpr const Table& table_of(const VS_local&) { return kVolsetTable; }
constexpr const Table& table_of(const VL_local&) { return kVolumeTable; }
constexpr const Table& table_of(const FL_local&) { return kFileTable; }

// A record whose texts are blank and whose numbers are 0.
template <class Record>
Record blank_record() {
  Record record{};
  for (const Column& column : table_of(record).columns) {
    if (column.is_text()) column.set_text(&record, "");
  }
  return record;
}

}  // namespace zar
