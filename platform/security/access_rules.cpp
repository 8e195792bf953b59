#include "security/access_rules.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "qx/messages.h"
#include "support/command_text.h"
#include "support/descriptor.h"
#include "support/installation.h"
#include "support/text.h"

namespace zar {
namespace {

constexpr const char* kRulesFile = "tape/data/access.rules";

// A link that leads nowhere is a rules file that cannot be read, not the want of one.
bool is_absent(const std::string& path) {
  struct stat about {};
  return lstat(path.c_str(), &about) != 0 && errno == ENOENT;
}

std::string unknown_root() {
  return formatted("%s is not set, and this library lies in no installation", kRootVariable);
}

bool matches(const std::string& pattern, Field name) {
  return fnmatch(pattern.c_str(), std::string(terminated(name)).c_str(), 0) == 0;
}

}  // namespace

AccessRules AccessRules::load() {
  const auto path = installation_path(kRulesFile);
  // Where no root is known, there is no telling whether the site keeps rules.
  if (!path) return failure(kRulesFile, unknown_root());
  if (is_absent(*path)) return AccessRules(GKP_INACTIVE);
  const auto text = read_file(*path);
  return text ? parse(*path, *text) : failure(*path, std::strerror(errno));
}

bool AccessRules::permit(const gkp_request& request) const {
  return state_ == GKP_INACTIVE || std::ranges::any_of(permits_, [&](const Permit& rule) {
           return matches(rule.user, request.user) &&
                  matches(rule.resource_class, request.resource_class) &&
                  matches(rule.entity, request.entity);
         });
}

AccessRules AccessRules::failure(const std::string& path, const std::string& reason) {
  const std::string line = "All access is refused: " + path + ": " + reason + '\n';
  QXmsgf(QX_LOG_CATEGORY, __LINE__, __FILE__, 0, QX_LOG_ERROR, line.c_str());
  return AccessRules(GKP_FAILED);
}

AccessRules AccessRules::parse(const std::string& path, std::string_view text) {
  AccessRules rules(GKP_ACTIVE);
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    if (!rules.add_line(line)) {
      return failure(path, formatted("line %d is not \"permit USER CLASS ENTITY\"", number));
    }
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return rules;
}

bool AccessRules::add_line(std::string_view line) {
  // A NUL would cut a pattern short, and so widen it.
  if (line.find('\0') != std::string_view::npos) return false;
  const auto words = words_of(line, " \t\r");
  if (words.empty() || words[0].starts_with('#')) return true;
  if (words.size() != 4 || words[0] != "permit") return false;
  permits_.push_back({std::string(words[1]), std::string(words[2]), std::string(words[3])});
  return true;
}

}  // namespace zar
