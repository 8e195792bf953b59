#include <cstdio>

#include "qx/security.h"
#include "security/access_rules.h"
#include "support/guarded.h"

using namespace zar;

int GKP_Status(gkp_status*) {
  return guarded(GKP_FAILED, [] { return AccessRules::load().state(); });
}

void Ent_Qxrrck(int function, const gkp_request* request) {
  const bool allowed = function == GKP_CHECK_RESOURCE &&
                       guarded(false, [&] { return AccessRules::load().permit(*request); });
  gkp_status& status = *request->status;
  status.result = allowed ? GKP_ALLOWED : GKP_REFUSED;
  if (allowed) return;
  std::snprintf(status.message, sizeof status.message,
                "Access denied: user %.32s has no right to %.120s in %.60s\n", request->user,
                request->entity, request->resource_class);
}
