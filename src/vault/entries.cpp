#include "console/connection.h"
#include "console/request.h"
#include "vault/commands.h"
#include "zar/vault.h"

namespace zar::vault {
namespace {

// `body` takes the Request and says whether it was done.
template <class Body>
int serve(const KPDDAT* record, Body body) {
  return serve_request([&] {
    const Request request(*record);
    return request.is_valid() && body(request);
  });
}

// Holds the shared connection while `body` runs, and closes it afterwards.
template <class Body>
bool run_command(const Request& request, Body body) {
  const SharedConnection connection;
  if (!connection) return false;
  Command command(connection.db(), request.user(), request.node());
  return body(command);
}

bool refuse(MessageCode code) {
  log_error(code);
  return false;
}

char flag(const Request& request, std::string_view name) {
  const RequestColumn* column = request.find(name);
  if (!column) return 'N';
  return column->value.empty() ? ' ' : column->value.front();
}

// From the last column to the first. None, which stands for all vaults, when the last is "*".
std::vector<std::string_view> named_vaults(const Request& request) {
  std::vector<std::string_view> names;
  for (const RequestColumn& column : request.columns()) {
    if (column.name == "ID") names.insert(names.begin(), trimmed(column.value));
  }
  if (!names.empty() && names.front() == "*") names.clear();
  return names;
}

bool serve_guard(const Request& request) {
  const auto db = shared_database();
  if (!db) return false;
  Command command(*db, request.user(), request.node());
  return may_run(command, request.verb());
}

bool serve_cycle(const Request& request) {
  const CycleOptions options{.simulate = flag(request, "SIMULATE") == 'Y',
                             .shipping = flag(request, "SHIPPING") == 'Y'};
  return run_command(request,
                     [&](Command& command) { return cycle(command, request.verb(), options); });
}

bool serve_commit(const Request& request) { return run_command(request, commit); }

bool serve_list(const Request& request) {
  const char shipping = flag(request, "SHIPPING");
  const char receiving = flag(request, "RECEIVING");
  const char inventory = flag(request, "INVENTORY");
  if (shipping == 'N' && receiving == 'N' && inventory == 'N')
    return refuse(ZAR_VLT_NO_LIST_CHOSEN);
  const ListOptions options{shipping == 'Y', receiving == 'Y', inventory == 'Y',
                            named_vaults(request)};
  return run_command(request,
                     [&](Command& command) { return list(command, request.verb(), options); });
}

bool serve_unvault(const Request& request, KPDDAT& record) {
  const RequestColumn* volset = request.find("VOLSET");
  if (!volset) return refuse(ZAR_VLT_VOLSET_MISSING);
  upper_case_value(record, volset->name);
  return run_command(request,
                     [&](Command& command) { return unvault(command, trimmed(volset->value)); });
}

}  // namespace
}  // namespace zar::vault

using namespace zar::vault;

int checkVaultStatus(KPDDAT* request) { return serve(request, serve_guard); }

int vault_start(KPDDAT* request) { return serve(request, serve_cycle); }

int vault_commit(KPDDAT* request) { return serve(request, serve_commit); }

int vault_display(KPDDAT* request) { return serve(request, serve_list); }

int container_unvault(KPDDAT* request) {
  return serve(request, [&](const zar::Request& read) { return serve_unvault(read, *request); });
}
