#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "qx/messages.h"
#include "support/descriptor.h"
#include "support/guarded.h"
#include "support/installation.h"
#include "support/text.h"

namespace zar {
namespace {

std::string time_stamp() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  char text[32];
  return {text, strftime(text, sizeof text, "%F %T", &local)};
}

// Outside text must not be able to forge a second line.
std::string stamped_line(int flags, std::string_view text) {
  std::string line(text);
  std::ranges::replace_if(line, is_control, ' ');
  line = formatted("%s %c [%d] %s", time_stamp().c_str(), flags == QX_LOG_ERROR ? 'E' : 'I',
                   getpid(), line.c_str());
  return std::string(trimmed(line)) + '\n';
}

// One write to a file opened for appending, so that lines of several processes do not mix.
bool append_to_log(std::string_view line) {
  const auto path = installation_path("tape/log/messages.log");
  if (!path) return false;
  const Descriptor log = Descriptor::open(*path, O_WRONLY | O_CREAT | O_APPEND, 0660);
  return log && log.write_all(line);
}

}  // namespace
}  // namespace zar

void QXmsgf(int, int, const char*, int, int flags, const char* text) {
  zar::guarded([&] { std::fputs(text ? text : "", stderr); },
               [&] {
                 const std::string line = zar::stamped_line(flags, zar::text_of(text));
                 if (!zar::append_to_log(line)) std::fputs(line.c_str(), stderr);
               });
}
