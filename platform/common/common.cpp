#include "qx/common.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "support/guarded.h"
#include "support/text.h"

namespace zar {
namespace {

bool is_executable_file(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

const char* search_path(std::string_view name, std::string_view directories) {
  static std::string path;
  while (!directories.empty()) {
    const std::string_view directory = directories.substr(0, directories.find(':'));
    path.assign(directory.empty() ? "." : directory).append("/").append(name);
    if (is_executable_file(path)) return path.c_str();
    directories.remove_prefix(std::min(directory.size() + 1, directories.size()));
  }
  return nullptr;
}

std::span<char> characters(char* text) { return {text, std::strlen(text)}; }

}  // namespace
}  // namespace zar

const char* QXgetenv(const char* name) { return std::getenv(name); }

const char* QXsearchPATH(const char* name) {
  using namespace zar;
  return guarded(nullptr, [&] { return search_path(text_of(name), text_of(QXgetenv("PATH"))); });
}

const char* qx_nodename() {
  static utsname system;
  return uname(&system) == 0 ? system.nodename : "localhost";
}

const char* qx_set_user() {
  static char storage[4096];
  passwd entry{};
  passwd* found = nullptr;
  getpwuid_r(geteuid(), &entry, storage, sizeof storage, &found);
  return found ? found->pw_name : nullptr;
}

char* QXtrans(char* text, const char* to, const char* from, int) {
  const std::string_view replacements = zar::text_of(to);
  if (!from) return replacements == "toupper" ? strupr(text) : text;
  for (char& c : zar::characters(text)) {
    const size_t place = std::string_view(from).find(c);
    if (place < replacements.size()) c = replacements[place];
  }
  return text;
}

char* strupr(char* text) {
  for (char& c : zar::characters(text)) c = zar::to_upper(c);
  return text;
}

void swapint(void* value) { std::ranges::reverse(std::span(static_cast<char*>(value), 4)); }

void swapshort(void* value) { std::ranges::reverse(std::span(static_cast<char*>(value), 2)); }
