#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qx/security.h"

namespace zar {

// The site's rules file as it stands now.
class AccessRules {
 public:
  // Logs the reason for GKP_FAILED.
  static AccessRules load();

  gkp_state state() const { return state_; }
  bool permit(const gkp_request& request) const;

 private:
  struct Permit {
    std::string user;
    std::string resource_class;
    std::string entity;
  };

  explicit AccessRules(gkp_state state) : state_(state) {}

  static AccessRules failure(const std::string& path, const std::string& reason);
  static AccessRules parse(const std::string& path, std::string_view text);
  bool add_line(std::string_view line);

  gkp_state state_;
  std::vector<Permit> permits_;
};

}  // namespace zar
