#include "runtime/security_facility.h"

#include "qx/security.h"
#include "support/text.h"

namespace zar::security {
namespace {

bool store_whole(std::span<char> field, std::string_view name) {
  assign_terminated(field, name);
  return terminated(field) == name;
}

bool fill(gkp_request& request, const Question& question) {
  request.read_access = question.access == Access::kRead;
  request.update_access = question.access == Access::kUpdate;
  request.create_access = question.access == Access::kCreate;
  request.delete_access = question.access == Access::kDelete;
  request.control_access = question.access == Access::kControl;
  return store_whole(request.user, question.user) &&
         store_whole(request.resource_class, std::string("QX-TAPE-").append(question.object)) &&
         store_whole(request.entity, question.entity);
}

}  // namespace

Verdict ask_facility(const Question& question) {
  using Kind = Verdict::Kind;
  gkp_status status{};
  gkp_request request{.status = &status};
  if (!fill(request, question)) {
    return {Kind::kRefused, "Access denied: the user id, class or entity is too long\n"};
  }

  const int state = GKP_Status(&status);
  if (state == GKP_INACTIVE) return {Kind::kGranted};
  if (state != GKP_ACTIVE) return {Kind::kFacilityFailed};

  status.result = GKP_UNANSWERED;
  Ent_Qxrrck(GKP_CHECK_RESOURCE, &request);
  return {status.result == GKP_ALLOWED ? Kind::kGranted : Kind::kRefused,
          std::string(terminated(status.message))};
}

}  // namespace zar::security
