#include "db/trace.h"

#include <fcntl.h>

#include <cstdarg>
#include <cstdio>
#include <tuple>
#include <utility>

#include "qx/common.h"
#include "support/text.h"

namespace zar {
namespace {

constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;
constexpr unsigned kFileMode = 0666;
constexpr size_t kLineWidth = 78;

}  // namespace

Trace::Trace() {
  if (open_file()) set_mode('B');
}

bool Trace::open_file() {
  name_ = text_of(QXgetenv("QX_ZARDBDSQL"));
  if (!name_.empty()) file_ = Descriptor::open(name_, kAppend | O_TRUNC, kFileMode);
  return static_cast<bool>(file_);
}

void Trace::set_mode(char mode) {
  calls_ = mode == 'C' || mode == 'B';
  display_ = Display::kNone;
  if (mode == 'Y' || mode == 'B') display_ = Display::kAndRun;
  if (mode == 'D') display_ = Display::kOnly;

  const bool needs_file = calls_ || display_ != Display::kNone;
  if (!needs_file || file_ || open_file()) return;
  // A run that asked only to see its statements must not change anything for want of a file.
  if (display_ != Display::kOnly) set_mode('N');
  calls_ = false;
  std::fputs(
      "ZARDB: PLEASE point the QX_ZARDBDSQL logical to the desired output file, so that the "
      "trace information may be written.\n",
      stderr);
}

void Trace::reopen() {
  if (!calls_) return;
  if (Descriptor again = Descriptor::open(name_, kAppend, kFileMode)) file_ = std::move(again);
}

void Trace::operator()(const char* format, ...) const {
  if (!calls_) return;
  va_list arguments;
  va_start(arguments, format);
  vdprintf(file_.get(), format, arguments);
  va_end(arguments);
}

void Trace::show_statement(std::string_view text) const {
  if (display_ == Display::kNone) return;
  std::string lines;
  for (size_t start = 0; start < text.size(); start += kLineWidth) {
    lines.append(text.substr(start, kLineWidth)) += '\n';
  }
  if (text.size() % kLineWidth != 0) lines += '\n';
  std::ignore = file_.write_all(lines);
}

}  // namespace zar
