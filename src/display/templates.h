#pragma once

#include <span>
#include <string_view>

#include "db/columns.h"
#include "zar/zaropts.h"

// What the SHOW screens hold, and where. Lines count from 1 and columns from 0.
namespace zar {

// clang-format off
inline constexpr Column kOptionColumns[] = {
    ZAR_COLUMN(OP_local, company, kChar),
    ZAR_COLUMN(OP_local, datefmt, kChar),
    ZAR_COLUMN(OP_local, abe, kDate),
    ZAR_COLUMN(OP_local, cday, kChar),
    ZAR_COLUMN(OP_local, cjob, kChar),
    ZAR_COLUMN(OP_local, cuser, kChar),
    ZAR_COLUMN(OP_local, rcycdays, kInt16),
    ZAR_COLUMN(OP_local, dchg, kChar),
    ZAR_COLUMN(OP_local, keytape, kDate),
    ZAR_COLUMN(OP_local, gumlabel, kChar),
    ZAR_COLUMN(OP_local, lchg, kChar),
    ZAR_COLUMN(OP_local, mixexp, kChar),
    ZAR_COLUMN(OP_local, rperiod, kDate),
    ZAR_COLUMN(OP_local, roption, kChar),
};
// clang-format on

enum class ShownRecord { kVolset, kVolume, kFile, kOptions };

enum class ShowFormat {
  kText,
  kSerial,
  kNameStart,
  kNameRest,
  kProgram,
  kDigits2,
  kDigits3,
  kDigits4,
  kDigits5,
  kDigits6,
  kHex,
  kDate,
  kTime,
  kRecordFormat,
  kLabelType,
  kOperatingSystem,
  kMedia,
  kDevice
};

// The label is the column's name; its colon stands two columns before the value.
struct ShownField {
  static constexpr int kNoLabel = 0;

  int line;
  ShownRecord record;
  const Column* column;
  int label_at;
  int value_at;
  ShowFormat format;
};

struct ShownTitle {
  int line;
  std::string_view text;
};

struct ScreenTemplate {
  int lines;
  std::span<const ShownField> fields;
  std::span<const ShownTitle> titles;
};

inline constexpr int kMostScreenLines = 26;

inline constexpr std::string_view kFileInformation =
    "*******    FILE INFORMATION:             *******";

extern const ScreenTemplate show_volset_template;
extern const ScreenTemplate show_vol_template;
extern const ScreenTemplate show_file_template;
extern const ScreenTemplate show_options_template;

// The DETAIL displays of a volume set, of a volume and of a file.
extern const ScreenTemplate show_vsrelt_template;
extern const ScreenTemplate show_vsrfile_template;
extern const ScreenTemplate vlrelt_vol_template;
extern const ScreenTemplate vlrelt_file_template;
extern const ScreenTemplate flrelt_file_template;
extern const ScreenTemplate flrelt_vol_template;

}  // namespace zar
