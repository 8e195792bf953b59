#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "qx/sqllink.h"

namespace zar::test {

// One call of the database client.
struct ClientCall {
  int function;
  std::string_view statement;  // for SQL_EXECUTE
  const sqlreq& request;

  // Answers as the client does when the database refuses with this error number.
  int refuse(int32_t number = SQL_FAILED_WITH_TEXT, std::string_view text = kFaultText) const;

  // Passes the call on to the real client.
  int forward() const;

  static constexpr std::string_view kFaultText = "disk I/O error";
};

// While it lives, every call of the database client in this process goes to `answer`.
// Link the test with test_client_faults.
class WrappedClient {
 public:
  using Answer = std::function<int(const ClientCall&)>;

  explicit WrappedClient(Answer answer);
  WrappedClient(const WrappedClient&) = delete;
  ~WrappedClient();
};

// An answer that refuses the statements that contain `fragment`, and passes on the rest.
WrappedClient::Answer refusing(std::string fragment);

// The cursors and the transaction that one connection's calls have left open. The transaction that
// it begins on connecting holds nothing, and does not count.
class OpenWork {
 public:
  // Answers as `answer` does, and takes note of the calls that succeed.
  WrappedClient::Answer watching(WrappedClient::Answer answer);

  bool is_none() const { return cursors_.empty() && !in_transaction_; }

 private:
  void note(const ClientCall& call);

  std::set<int32_t> cursors_;
  bool in_transaction_ = false;
  bool connecting_ = false;
};

}  // namespace zar::test
