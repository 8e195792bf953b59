#include <fcntl.h>

#include <cstring>
#include <memory>
#include <utility>

#include "runtime/date/dates.h"
#include "runtime/logical_names.h"
#include "runtime/status.h"
#include "support/descriptor.h"
#include "support/guarded.h"
#include "support/text.h"
#include "zar/zarprint.h"

namespace zar {
namespace {

using Headers = const char* const*;

constexpr int32_t kDefaultPageLines = 55;
constexpr size_t kLongestLine = 131;

class print_handle {
 public:
  // Null unless `handle_pp` leads to a handle.
  static print_handle* at(void** handle_pp) {
    const char* start = handle_pp ? static_cast<const char*>(*handle_pp) : nullptr;
    const bool genuine = start && std::strncmp(start, kEyeCatcher, sizeof kEyeCatcher - 1) == 0;
    return genuine ? static_cast<print_handle*>(*handle_pp) : nullptr;
  }

  print_handle(Descriptor file, std::string title, Headers headers, int32_t page_lines)
      : file_(std::move(file)),
        title_(std::move(title)),
        headers_(headers),
        page_lines_(page_lines) {
    assign_terminated(eyecatcher_, kEyeCatcher);
    write_headers();
  }

  void new_page() {
    unwritten_ += '\f';
    write_headers();
  }

  void new_headers(Headers headers) {
    headers_ = headers;
    page_ = 0;
    new_page();
  }

  void line(std::string_view text) {
    if (page_is_full()) new_page();
    put(text);
  }

  void repeat(std::string_view text, int32_t count) {
    for (; count > 0 && !page_is_full(); --count) put(text);
    if (count > 0) new_page();
  }

  [[nodiscard]] bool flush() {
    const bool written = file_.write_all(std::exchange(unwritten_, {}));
    if (!written) lost_lines_ = true;
    return written;
  }

  [[nodiscard]] bool close() { return file_.close() && !lost_lines_; }

 private:
  static constexpr char kEyeCatcher[] = "HANDLE";

  bool page_is_full() const { return lines_ >= page_lines_; }

  void put(std::string_view text) {
    unwritten_.append(text.substr(0, kLongestLine)) += '\n';
    ++lines_;
  }

  void write_headers() {
    unwritten_ += formatted("\n%-120.120sPAGE = %05d\n", title_.c_str(), ++page_);
    lines_ = 2;
    for (Headers header = headers_; header && *header; ++header) put(*header);
    put(" ");
  }

  char eyecatcher_[8];
  Descriptor file_;
  std::string title_;
  Headers headers_;
  int32_t page_lines_;
  int32_t page_ = 0;
  int32_t lines_ = 0;
  std::string unwritten_;
  bool lost_lines_ = false;
};

Status fail(feedback& fb, MessageCode code) {
  fb.fdbk = code;
  zarmsg(&fb);
  return ZAR_FATAL;
}

std::string title_for(const std::string& company) {
  const auto [date, time] = now();
  std::string clock = format_time(time);
  if (clock.starts_with('0')) clock[0] = ' ';
  return formatted("%10.10s %11.11s TIME %5.5s        %-30.30s ",
                   padded(weekday_name(weekday_of(date)), 10).c_str(), Dates().format(date).c_str(),
                   clock.c_str(), company.c_str());
}

Status zarprint_open(void** handle_pp, feedback& fb, Headers headers, int32_t page_lines,
                     std::string_view name) {
  if (!handle_pp) return fail(fb, ZAR_PRINT_INVALID_HANDLE);
  const auto company = logical_name("QX_ZAR_COMPANY");
  if (!company) return fail(fb, ZAR_PRINT_NO_COMPANY);
  *handle_pp = nullptr;
  Descriptor file = Descriptor::open(std::string(name), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!file) return fail(fb, ZAR_PRINT_FILE_FAILED);
  auto report = std::make_unique<print_handle>(std::move(file), title_for(*company), headers,
                                               page_lines == 0 ? kDefaultPageLines : page_lines);
  if (!report->flush()) return fail(fb, ZAR_PRINT_FILE_FAILED);
  *handle_pp = report.release();
  return ZAR_SUCCESS;
}

bool carry_out(print_handle& report, int32_t function, const void* data, int32_t count) {
  const auto* text = static_cast<const char*>(data);
  switch (function) {
    case ZARPRINT_LINE: report.line(text_of(text)); break;
    case ZARPRINT_NEW_PAGE: report.new_page(); break;
    case ZARPRINT_NEW_HEADERS: report.new_headers(static_cast<Headers>(data)); break;
    case ZARPRINT_REPEAT: report.repeat(text_of(text), count); break;
    default: break;
  }
  return report.flush();
}

bool close(void** handle_pp) {
  return std::unique_ptr<print_handle>(
             static_cast<print_handle*>(std::exchange(*handle_pp, nullptr)))
      ->close();
}

}  // namespace
}  // namespace zar

uint32_t zarprint(void** handle_pp, feedback* fb, const void* data, int32_t function, int32_t count,
                  const char* file_name) {
  using namespace zar;
  const auto out_of_memory = [&] { return fail(*fb, ZAR_PRINT_NO_MEMORY); };
  return guarded(out_of_memory, [&]() -> Status {
    if (function == ZARPRINT_OPEN) {
      return zarprint_open(handle_pp, *fb, static_cast<Headers>(data), count, text_of(file_name));
    }
    print_handle* report = print_handle::at(handle_pp);
    if (!report) return fail(*fb, ZAR_PRINT_INVALID_HANDLE);
    const bool done =
        function == ZARPRINT_CLOSE ? close(handle_pp) : carry_out(*report, function, data, count);
    return done ? ZAR_SUCCESS : fail(*fb, ZAR_PRINT_FILE_FAILED);
  });
}
