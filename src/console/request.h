#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "support/guarded.h"
#include "support/text.h"
#include "zar/kpddat.h"

namespace zar {

// What the console, descriptor and vault entries return.
inline constexpr int kRequestDone = 0;
inline constexpr int kRequestFailed = 1;

constexpr int request_result(bool done) { return done ? kRequestDone : kRequestFailed; }

// Runs the body of such an entry, which answers whether it was done.
template <class Body>
int serve_request(Body body) noexcept {
  return guarded(kRequestFailed, [&] { return request_result(body()); });
}

struct RequestColumn {
  std::string_view name;
  std::string_view op;
  std::string_view value;  // with any trailing blanks
};

// Reads a request record, never beyond the width of a field. Its texts are the record's own, so
// make it after sortKeys and use it before the record is answered.
class Request {
 public:
  explicit Request(const KPDDAT& record);

  // False when it states more columns than a request can have. It then shows none: refuse it.
  bool is_valid() const { return valid_; }

  std::string_view verb() const { return terminated(record_.verb); }
  std::string_view object() const { return terminated(record_.object); }
  std::string_view user() const { return terminated(record_.user); }
  std::string_view node() const { return terminated(record_.node); }

  std::span<const RequestColumn> columns() const { return columns_; }

  // The first column of this name; null when there is none.
  const RequestColumn* find(std::string_view name) const;

 private:
  const KPDDAT& record_;
  bool valid_;
  std::vector<RequestColumn> columns_;
};

// In the record itself, the value of the first column of this name, if there is one.
void upper_case_value(KPDDAT& record, std::string_view name);

void set_row_count(KPDDAT& record, size_t rows);
void set_column_count(KPDDAT& record, size_t columns);

}  // namespace zar
