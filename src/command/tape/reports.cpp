#include "command/tape/definitions.h"

namespace zar::cli::tape {
namespace {

enum Slot : int16_t { kTraceMode, kFileOrder, kVolsetOrder };

constexpr cld_kw kBy = {"BY", 1, kOptional, CLD_TEXT};
constexpr cld_kw kDatefmt = {"DATEFMT", 2, CLD_REQUIRED, CLD_UPPER_CASE};
constexpr cld_kw kDsql = {"DSQL", 2, CLD_DEFAULT, CLD_KEYWORD, kTraceMode};

// clang-format off
constexpr cld_kw flmst_quals[] = {
    kBy, kDatefmt, kDsql,
    {"ORDER",    1, CLD_DEFAULT,  CLD_KEYWORD, kFileOrder},
};

constexpr cld_kw vlmst_quals[] = {kDatefmt, kDsql};

constexpr cld_kw vsmst_quals[] = {
    kBy, kDatefmt, kDsql,
    {"FILENAME", 1, CLD_REQUIRED, CLD_TEXT},
    {"VOLSER",   1, CLD_REQUIRED, CLD_TEXT},
    {"ORDER",    1, CLD_DEFAULT,  CLD_KEYWORD, kVolsetOrder},
};
// clang-format on

constexpr cld_kw kByFilename = {"FILENAME", 1, kOptional, CLD_QUOTED_TEXT};
constexpr cld_kw kFileOrders[] = {{"CUSERID", 1, kOptional, CLD_QUOTED_TEXT}, kByFilename};
constexpr cld_kw kVolsetOrders[] = {{"FSTVOL", 1, kOptional, CLD_QUOTED_TEXT}, kByFilename};

constexpr cld_kwdesc kValueLists[] = {keyword_list(kTraceModes), keyword_list(kFileOrders),
                                      keyword_list(kVolsetOrders)};
constexpr cld_text kDefaults[] = {"Y", "FILENAME", "FILENAME"};

constexpr PlainVerb kFiles({"FILE_REPORT"}, keyword_list(flmst_quals, kValueLists, kDefaults));
constexpr PlainVerb kVolumes({"INV_REPORT"}, keyword_list(vlmst_quals, kValueLists, kDefaults));
constexpr PlainVerb kVolsets({"VOLSET_REPORT"}, keyword_list(vsmst_quals, kValueLists, kDefaults));

}  // namespace

constexpr cld_cmd kFileReport = kFiles.command();
constexpr cld_cmd kInventoryReport = kVolumes.command();
constexpr cld_cmd kVolsetReport = kVolsets.command();

}  // namespace zar::cli::tape
