#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command/rights.h"
#include "db/database.h"
#include "zar/zardate.h"
#include "zar/zarsysi.h"
#include "zar/zarupdte.h"

namespace zar::update {

struct SessionOptions {
  bool test_mode;
  bool confirm;
  char log;  // a zarupdte_log
  std::string user;
  std::string date_format;
  std::string trace_mode;
};

enum class Right { kGranted, kRefused, kByField };

// What a caller's handle pointer points at. Destroying it closes its services.
class Session {
 public:
  static constexpr std::string_view kProgram = "ZARUPDTE";

  explicit Session(SessionOptions options);
  Session(const Session&) = delete;
  ~Session();

  // Shows why it failed.
  Status open(feedback& fb);

  const SessionOptions& options() const { return options_; }
  const sysdep_info& process() const { return process_; }
  Database db(feedback& fb) { return {connection_, fb}; }
  dt_handle date_handle() const { return dates_; }

  // `question` is "VERB OBJECT" or "VERB OBJECT.FIELD".
  Status ask_right(feedback& fb, const std::string& question, Right& right) const;

  // A date in any form that the date service reads, or a retention keyword.
  std::optional<int32_t> parse_date(std::string_view text);

 private:
  Status open_catalogue(feedback& fb);
  Status open_dates(feedback& fb);

  SessionOptions options_;
  sysdep_info process_{};
  Connection connection_;
  security::Rights rights_;
  dt_handle dates_ = nullptr;
};

}  // namespace zar::update
