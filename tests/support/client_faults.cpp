#include "tests/support/client_faults.h"

#include <utility>

#include "support/text.h"
#include "tests/support/wrap.h"

namespace zar::test {
namespace {

WrappedClient::Answer current_answer;

std::string_view statement_of(int function, const sqlreq& request) {
  if (function != SQL_EXECUTE) return {};
  return static_cast<const char*>(request.text_p) + sizeof(uint16_t);
}

}  // namespace

int ClientCall::refuse(int32_t number, std::string_view text) const {
  static sqlca before_connect;
  if (function == SQL_CONNECT) *request.sqlca_pp = &before_connect;
  sqlca& area = **request.sqlca_pp;
  area = {.sqlcode = number, .sqlerrml = static_cast<int16_t>(text.size()), .sqlerrd = {number}};
  assign_padded(area.sqlerrmc, text);
  return SQL_REFUSED;
}

int ClientCall::forward() const {
  static const auto real = REAL_CALL(sqllink);
  return real(function, request);
}

WrappedClient::WrappedClient(Answer answer) { current_answer = std::move(answer); }

WrappedClient::~WrappedClient() { current_answer = nullptr; }

WrappedClient::Answer refusing(std::string fragment) {
  return [fragment = std::move(fragment)](const ClientCall& call) {
    return call.statement.find(fragment) == std::string_view::npos ? call.forward() : call.refuse();
  };
}

WrappedClient::Answer OpenWork::watching(WrappedClient::Answer answer) {
  return [this, answer = std::move(answer)](const ClientCall& call) {
    const int result = answer(call);
    if (result == SQL_DONE) note(call);
    return result;
  };
}

void OpenWork::note(const ClientCall& call) {
  const std::string_view verb = first_word(call.statement);
  if (verb == "SELECT") cursors_.insert(*call.request.cursor_p);
  if (call.function == SQL_FREE_CURSOR) cursors_.erase(*call.request.cursor_p);
  if (verb == "BEGIN") in_transaction_ = !std::exchange(connecting_, false);
  if (verb == "COMMIT" || verb == "ROLLBACK") in_transaction_ = false;
  if (call.function == SQL_CONNECT) connecting_ = true;
  if (call.function == SQL_DISCONNECT) *this = {};
}

}  // namespace zar::test

int sqllink(int function, sqlreq request) {
  using namespace zar::test;
  const ClientCall call{function, statement_of(function, request), request};
  return current_answer ? current_answer(call) : call.forward();
}
