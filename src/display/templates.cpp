#include "display/templates.h"

namespace zar {
namespace {

using enum ShowFormat;

constexpr Table kOptionTable{"", kOptionColumns, 0};

constexpr auto field_of(ShownRecord record, const Table& table) {
  return [=](int line, std::string_view name, int label_at, int value_at, ShowFormat format) {
    return ShownField{line, record, &table[name], label_at, value_at, format};
  };
}

constexpr auto volset = field_of(ShownRecord::kVolset, kVolsetTable);
constexpr auto volume = field_of(ShownRecord::kVolume, kVolumeTable);
constexpr auto file = field_of(ShownRecord::kFile, kFileTable);
constexpr auto option = field_of(ShownRecord::kOptions, kOptionTable);

// clang-format off
constexpr ShownField kVolsetFields[] = {
    volset( 2, "fstvol",     3, 12, kSerial),
    volset( 2, "volcnt",    27, 36, kDigits3),
    volset( 2, "filecnt",   49, 59, kDigits4),
    volset( 3, "ldate",      4, 12, kDate),
    volset( 3, "luserid",   26, 36, kText),
    volset( 4, "cdate",      4, 12, kDate),
    volset( 4, "ctime",     28, 36, kTime),
    volset( 5, "edmid",      4, 12, kText),
    volset( 5, "lbltype",   26, 36, kLabelType),
    volset( 5, "fscratch",  48, 59, kText),
    volset( 7, "expdt",      4, 12, kDate),
    volset( 7, "eexpdt",    26, 36, kDate),
    volset( 9, "fopen",      4, 12, kText),
    volset( 9, "fmount",    23, 33, kText),
    volset( 9, "ftemp",     45, 53, kText),
    volset( 9, "fabort",    64, 73, kText),
    volset(10, "protsys",    2, 12, kText),
    volset(10, "protgrp",   22, 33, kText),
    volset(10, "protown",   43, 53, kText),
    volset(10, "protwld",   63, 73, kText),
    volset(12, "audate",     3, 12, kDate),
    volset(12, "autime",    27, 36, kTime),
    volset(13, "auopsys",    2, 12, kOperatingSystem),
    volset(13, "aupgmid",   26, 36, kText),
    volset(13, "aucode",    50, 59, kDigits5),
    volset(14, "auuserid",   1, 12, kText),
    volset(15, "aunode",     3, 12, kText),
};

constexpr ShownField kVolumeFields[] = {
    volume( 2, "volser",     3, 12, kSerial),
    volume( 2, "bthdate",   27, 37, kDate),
    volume( 2, "volseq",    50, 59, kDigits3),
    volume( 3, "fstvol",     3, 12, kSerial),
    volume( 3, "usecnt",    28, 37, kDigits4),
    volume( 3, "blkcnt",    50, 59, kDigits6),
    volume( 4, "efstvol",    2, 12, kSerial),
    volume( 4, "evolseq",   27, 37, kDigits3),
    volume( 4, "fservice",  48, 59, kText),
    volume( 5, "lunit",      4, 12, kText),
    volume( 5, "ldevtype",  48, 59, kDevice),
    volume( 6, "file17",     3, 12, kText),
    volume( 6, "filegen",   49, 59, kDigits4),
    volume( 6, "filever",   65, 75, kDigits2),
    volume( 7, "fezar",      4, 12, kText),
    volume( 7, "fclean",    28, 37, kText),
    volume( 7, "fbadtap",   49, 59, kText),
    volume( 7, "ferase",    66, 75, kText),
    volume( 9, "vendor",     3, 12, kText),
    volume( 9, "media",     28, 37, kMedia),
    volume( 9, "density",   49, 59, kDigits5),
    volume(10, "clncnt",     3, 12, kDigits4),
    volume(10, "clnuse",    28, 37, kDigits4),
    volume(10, "clndate",   49, 59, kDate),
    volume(12, "location",   1, 12, kText),
    volume(12, "container", 25, 37, kText),
    volume(12, "slot",      52, 59, kText),
    volume(13, "locdate",    2, 12, kDate),
    volume(13, "loctime",   27, 37, kTime),
    volume(14, "srvcdesc",   1, 12, kText),
    volume(16, "trerrc",     3, 12, kDigits4),
    volume(16, "prerrc",    23, 32, kDigits4),
    volume(16, "twerrc",    43, 52, kDigits4),
    volume(16, "pwerrc",    63, 72, kDigits4),
    volume(17, "trerri",     3, 12, kDigits4),
    volume(17, "prerri",    23, 32, kDigits4),
    volume(17, "twerri",    43, 52, kDigits4),
    volume(17, "pwerri",    63, 72, kDigits4),
    volume(19, "audate",     3, 12, kDate),
    volume(19, "autime",    28, 37, kTime),
    volume(20, "auopsys",    2, 12, kOperatingSystem),
    volume(20, "aupgmid",   27, 37, kText),
    volume(20, "aucode",    50, 59, kDigits5),
    volume(21, "auuserid",   1, 12, kText),
    volume(22, "aunode",     3, 12, kText),
};

constexpr ShownField kFileFields[] = {
    file  ( 1, "filename",   1, 12, kNameStart),
    file  ( 2, "filename",   0, 12, kNameRest),
    file  ( 3, "volser",     3, 12, kSerial),
    file  ( 3, "fstvol",    28, 37, kSerial),
    file  ( 3, "filseq",    50, 59, kDigits3),
    file  ( 3, "volcnt",    67, 76, kDigits3),
    file  ( 4, "blkcnt",     3, 12, kDigits6),
    file  ( 4, "blksize",   27, 37, kDigits6),
    file  ( 4, "lrecl",     51, 59, kDigits6),
    file  ( 4, "recfm",     68, 76, kRecordFormat),
    file  ( 5, "expdt",      4, 12, kDate),
    file  ( 5, "expdtorg",  26, 37, kText),
    file  ( 5, "fopen",     51, 59, kText),
    file  ( 5, "faccess",   66, 76, kText),
    file  ( 6, "acct",       5, 12, kText),
    file  ( 7, "cdate",      4, 12, kDate),
    file  ( 7, "ctime",     29, 37, kTime),
    file  ( 8, "cunit",      4, 12, kText),
    file  ( 8, "cdevtype",  26, 37, kDevice),
    file  ( 8, "copsys",    50, 59, kOperatingSystem),
    file  ( 9, "cgroup",     3, 12, kDigits5),
    file  ( 9, "cuic",      30, 37, kHex),
    file  ( 9, "cstep",     51, 59, kText),
    file  (10, "cjob",       5, 12, kText),
    file  (11, "cprogram",   1, 12, kProgram),
    file  (12, "cuserid",    2, 12, kText),
    file  (13, "cnode",      3, 12, kText),
    file  (14, "ldate",      4, 12, kDate),
    file  (14, "ltime",     29, 37, kTime),
    file  (15, "lunit",      4, 12, kText),
    file  (15, "ldevtype",  26, 37, kDevice),
    file  (15, "lopsys",    50, 59, kOperatingSystem),
    file  (16, "ljob",       5, 12, kText),
    file  (17, "luserid",    2, 12, kText),
    file  (18, "lnode",      3, 12, kText),
    file  (19, "audate",     3, 12, kDate),
    file  (19, "autime",    28, 37, kTime),
    file  (20, "auopsys",    2, 12, kOperatingSystem),
    file  (20, "aupgmid",   27, 37, kText),
    file  (20, "aucode",    49, 59, kDigits5),
    file  (21, "auuserid",   1, 12, kText),
    file  (22, "aunode",     3, 12, kText),
};

constexpr ShownField kOptionsFields[] = {
    option( 3, "company",   14, 26, kText),
    option( 4, "datefmt",   14, 26, kText),
    option( 7, "rperiod",   44, 54, kDate),
    option( 8, "keytape",   14, 26, kDate),
    option( 8, "abe",       44, 54, kDate),
    option( 9, "rcycdays",  14, 26, kDigits3),
    option(12, "dchg",      14, 21, kText),
    option(12, "lchg",      30, 37, kText),
    option(12, "gumlabel",  44, 54, kText),
    option(12, "mixexp",    61, 69, kText),
    option(13, "cday",      14, 21, kText),
    option(13, "cjob",      30, 37, kText),
    option(13, "cuser",     44, 54, kText),
};

constexpr ShownTitle kOptionsTitles[] = {
    { 2, "Format:       "},
    { 6, "Retention:    "},
    {11, "Processing:   "},
};

constexpr ShownField kVolumeLineFields[] = {
    volume( 1, "volser",     3, 12, kSerial),
    volume( 1, "volseq",    21, 30, kDigits3),
    volume( 1, "fservice",  36, 47, kText),
    volume( 1, "fbadtap",   51, 61, kText),
    volume( 1, "ferase",    65, 74, kText),
};

constexpr ShownField kFileSummaryFields[] = {
    file  ( 1, "filename",   1, 12, kNameStart),
    file  ( 2, "filename",   0, 12, kNameRest),
    file  ( 3, "filseq",     3, 12, kDigits3),
    file  ( 3, "volcnt",    28, 37, kDigits3),
    file  ( 3, "expdt",     53, 61, kDate),
    file  ( 4, "cdate",      4, 12, kDate),
    file  ( 4, "ctime",     29, 37, kTime),
    file  ( 5, "cuserid",    3, 12, kText),
};

constexpr ShownField kVolumeDetailFields[] = {
    volume( 3, "volser",     3, 12, kSerial),
    volume( 3, "fstvol",    37, 46, kSerial),
    volume( 3, "volseq",    58, 68, kDigits3),
    volume( 4, "file17",     3, 12, kText),
    volume( 4, "filegen",   36, 46, kDigits4),
    volume( 4, "filever",   57, 68, kDigits2),
    volset( 7, "fscratch",   1, 12, kText),
    volume( 7, "fservice",  20, 31, kText),
    volset( 7, "expdt",     38, 46, kDate),
    volume( 8, "fbadtap",    2, 12, kText),
    volume( 8, "ferase",    22, 31, kText),
    volume( 8, "fclean",    37, 46, kText),
    volume(11, "media",      4, 12, kMedia),
    volset(11, "lbltype",   27, 37, kLabelType),
    volume(11, "density",   45, 55, kDigits5),
    volume(12, "bthdate",    2, 12, kDate),
    volume(12, "usecnt",    28, 37, kDigits4),
    volume(12, "blkcnt",    46, 55, kDigits6),
    volume(13, "clncnt",     3, 12, kDigits4),
    volume(13, "clnuse",    28, 37, kDigits4),
    volume(13, "clndate",   46, 55, kDate),
    volume(16, "location",   1, 12, kText),
    volume(16, "container", 25, 37, kText),
    volume(16, "slot",      56, 63, kText),
    volume(17, "locdate",    2, 12, kDate),
    volume(17, "loctime",   27, 37, kTime),
    volume(17, "srvcdesc",  52, 63, kText),
    volume(20, "trerrc",     3, 12, kDigits4),
    volume(20, "prerrc",    23, 32, kDigits4),
    volume(20, "twerrc",    43, 52, kDigits4),
    volume(20, "pwerrc",    63, 72, kDigits4),
    volume(21, "trerri",     3, 12, kDigits4),
    volume(21, "prerri",    23, 32, kDigits4),
    volume(21, "twerri",    43, 52, kDigits4),
    volume(21, "pwerri",    63, 72, kDigits4),
};

constexpr ShownTitle kVolumeDetailTitles[] = {
    { 2, "*******    VOLUME SET RELATED INFORMATION:         *******"},
    { 6, "*******    VOLUME STATUS INFORMATION:              *******"},
    {10, "*******    VOLUME ATTRIBUTES/USE INFORMATION:      *******"},
    {15, "*******    VOLUME LOCATION INFORMATION:            *******"},
    {19, "*******    VOLUME READ/WRITE ERROR INFORMATION:    *******"},
};

constexpr ShownField kVolumesFileFields[] = {
    file  ( 6, "filename",   1, 12, kNameStart),
    file  ( 7, "filename",   0, 12, kNameRest),
    file  ( 9, "filseq",     3, 12, kDigits3),
    file  ( 9, "volcnt",    19, 29, kDigits3),
    file  ( 9, "expdt",     38, 46, kDate),
    file  ( 9, "expdtorg",  60, 71, kText),
    file  (10, "blkcnt",     3, 12, kDigits6),
    file  (10, "blksize",   19, 29, kDigits6),
    file  (10, "lrecl",     38, 46, kDigits6),
    file  (10, "recfm",     62, 71, kRecordFormat),
    file  (13, "cdate",      4, 12, kDate),
    file  (13, "ctime",     29, 37, kTime),
    file  (14, "cuserid",    2, 12, kText),
    file  (15, "cgroup",     3, 12, kDigits5),
    file  (15, "cuic",      30, 37, kHex),
    file  (15, "cstep",     51, 59, kText),
    file  (16, "cjob",       5, 12, kText),
    file  (17, "cprogram",   1, 12, kProgram),
    file  (20, "ldate",      4, 12, kDate),
    file  (20, "ltime",     29, 37, kTime),
    file  (21, "luserid",    3, 12, kText),
    file  (22, "ljob",       5, 12, kText),
};

constexpr ShownTitle kVolumesFileTitles[] = {
    { 5, kFileInformation},
    {12, "*******    FILE CREATION INFORMATION:    *******"},
    {19, "*******    FILE LAST USE INFORMATION:    *******"},
};

constexpr ShownField kFileDetailFields[] = {
    file  ( 2, "filename",   1, 12, kNameStart),
    file  ( 3, "filename",   0, 12, kNameRest),
    file  ( 5, "fstvol",     3, 12, kSerial),
    volset( 5, "fscratch",  28, 39, kText),
    volset( 5, "expdt",     50, 58, kDate),
    file  ( 6, "volser",     3, 12, kSerial),
    file  ( 6, "filseq",    49, 58, kDigits3),
    file  ( 6, "volcnt",    29, 39, kDigits3),
    file  ( 9, "blkcnt",     3, 12, kDigits6),
    file  ( 9, "blksize",   27, 37, kDigits6),
    file  ( 9, "lrecl",     51, 59, kDigits6),
    file  ( 9, "recfm",     68, 76, kRecordFormat),
    file  (10, "expdt",      4, 12, kDate),
    file  (10, "expdtorg",  26, 37, kText),
    file  (10, "fopen",     51, 59, kText),
    file  (10, "faccess",   66, 76, kText),
    file  (13, "cdate",      4, 12, kDate),
    file  (13, "ctime",     29, 37, kTime),
    file  (14, "cuserid",    3, 12, kText),
    file  (15, "cgroup",     3, 12, kDigits5),
    file  (15, "cuic",      30, 37, kHex),
    file  (15, "cstep",     51, 59, kText),
    file  (16, "cjob",       5, 12, kText),
    file  (17, "cprogram",   1, 12, kProgram),
    file  (20, "ldate",      4, 12, kDate),
    file  (20, "ltime",     29, 37, kTime),
    file  (21, "luserid",    3, 12, kText),
    file  (22, "ljob",       5, 12, kText),
};

constexpr ShownTitle kFileDetailTitles[] = {
    { 4, "*******    VOLUME SET/VOLUME RELATED INFORMATION:      *******"},
    { 8, "*******    FILE ATTRIBUTES/STATUS INFORMATION:         *******"},
    {12, "*******    FILE CREATION INFORMATION:                  *******"},
    {19, "*******    FILE LAST USE INFORMATION:                  *******"},
};
// clang-format on

}  // namespace

constexpr ScreenTemplate show_volset_template{16, kVolsetFields};
constexpr ScreenTemplate show_vol_template{23, kVolumeFields};
constexpr ScreenTemplate show_file_template{26, kFileFields};
constexpr ScreenTemplate show_options_template{14, kOptionsFields, kOptionsTitles};
constexpr ScreenTemplate flrelt_vol_template{1, kVolumeLineFields};
constexpr ScreenTemplate show_vsrfile_template{6, kFileSummaryFields};
constexpr ScreenTemplate vlrelt_vol_template{22, kVolumeDetailFields, kVolumeDetailTitles};
constexpr ScreenTemplate vlrelt_file_template{23, kVolumesFileFields, kVolumesFileTitles};
constexpr ScreenTemplate flrelt_file_template{23, kFileDetailFields, kFileDetailTitles};

// The volume set's own screen, ended before its audit columns.
constexpr ScreenTemplate show_vsrelt_template{12, std::span(kVolsetFields).first(20)};

}  // namespace zar
