#include "zar/zarctape.h"

#include <cstdlib>

#include "command/tape/definitions.h"
#include "support/text.h"

namespace zar::cli::tape {
namespace {

enum Builder : int16_t {
  kMaintVerb,
  kClientVerb,
  kDbscratchVerb,
  kFileReportVerb,
  kInventoryReportVerb,
  kLabelVerb,
  kMountVerb,
  kServerVerb,
  kSetVerb,
  kShutdownVerb,
  kTaperVerb,
  kVolsetReportVerb,
  kVaultCriteriaVerb  // the program serves these otherwise
};

constexpr const cld_cmd* kDefinitions[kVaultCriteriaVerb] = {
    &kMaint, &kClient, &kDbscratch, &kFileReport, &kInventoryReport, &kLabel,
    &kMount, &kServer, &kSet,       &kShutdown,   &kTaper,           &kVolsetReport};

// clang-format off
constexpr fcmd_row ctape_verbs[] = {
    {"ACTIVATE",      kMaintVerb},
    {"ADD",           kMaintVerb},
    {"ALTER",         kVaultCriteriaVerb},
    {"CHECKIN",       kMaintVerb},
    {"CHECKOUT",      kMaintVerb},
    {"CLEAN",         kMaintVerb},
    {"CLIENT",        kClientVerb},
    {"CREATE",        kMaintVerb},
    {"DBSCRATCH",     kDbscratchVerb},
    {"DEACTIVATE",    kMaintVerb},
    {"DEFINE",        kVaultCriteriaVerb},
    {"DELETE",        kMaintVerb},
    {"DELT",          kVaultCriteriaVerb},
    {"ERASE",         kMaintVerb},
    {"EXIT",          kMaintVerb},
    {"EXPIRE",        kMaintVerb},
    {"EXTEND",        kMaintVerb},
    {"FILE_REPORT",   kFileReportVerb},
    {"INV_REPORT",    kInventoryReportVerb},
    {"LIST",          kVaultCriteriaVerb},
    {"MAINT",         kMaintVerb},
    {"MOUNT",         kMountVerb},
    {"REMOVE",        kMaintVerb},
    {"RETAIN",        kMaintVerb},
    {"SCRATCH",       kMaintVerb},
    {"SERVER",        kServerVerb},
    {"SET",           kSetVerb},
    {"SHOW",          kMaintVerb},
    {"SHUTDOWN",      kShutdownVerb},
    {"TAPER",         kTaperVerb},
    {"UPDATE",        kMaintVerb},
    {"VOLSET_REPORT", kVolsetReportVerb},
};
// clang-format on

constexpr auto fchar_of_verb = index_letters<ctape_verbs>();

const cld_cmd& maint_or_update(const char* verb) {
  return text_of(verb).starts_with("MAINT") ? kMaint : kUpdateVerb;
}

int32_t build(const cld_cmd& definition, cld_cmd** command) {
  *command = static_cast<cld_cmd*>(std::malloc(sizeof definition));
  if (!*command) return CLI_NO_MEMORY;
  **command = definition;
  return CLI_OK;
}

}  // namespace
}  // namespace zar::cli::tape

using namespace zar::cli;
using namespace zar::cli::tape;

int32_t zarctape(char** text, void*, parse_key** tree) {
  int32_t code = 0;
  const int32_t status = zarfcmd(count_of(fchar_of_verb), fchar_of_verb.data(),
                                 count_of(ctape_verbs), ctape_verbs, *text, &code);
  if (status != CLI_OK) return status;
  if (code == kVaultCriteriaVerb) return CLI_UNKNOWN_COMMAND;
  const cld_cmd& definition = code == kMaintVerb ? maint_or_update(*text) : *kDefinitions[code];
  return zarparse_text(&definition, text, tree, nullptr);
}

int32_t zarctape_maint(const char* verb, cld_cmd** command) {
  return build(maint_or_update(verb), command);
}

int32_t zarctape_client(const char*, cld_cmd** command) { return build(kClient, command); }
int32_t zarctape_dbscr(const char*, cld_cmd** command) { return build(kDbscratch, command); }
int32_t zarctape_flmst(const char*, cld_cmd** command) { return build(kFileReport, command); }
int32_t zarctape_vlmst(const char*, cld_cmd** command) { return build(kInventoryReport, command); }
int32_t zarctape_label(const char*, cld_cmd** command) { return build(kLabel, command); }
int32_t zarctape_mount(const char*, cld_cmd** command) { return build(kMount, command); }
int32_t zarctape_server(const char*, cld_cmd** command) { return build(kServer, command); }
int32_t zarctape_set(const char*, cld_cmd** command) { return build(kSet, command); }
int32_t zarctape_shutdown(const char*, cld_cmd** command) { return build(kShutdown, command); }
int32_t zarctape_taper(const char*, cld_cmd** command) { return build(kTaper, command); }
int32_t zarctape_vsmst(const char*, cld_cmd** command) { return build(kVolsetReport, command); }
