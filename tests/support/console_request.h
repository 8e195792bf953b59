#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/text.h"
#include "zar/kpddat.h"

namespace zar::test {

struct Typed {
  std::string name;
  std::string value;
  std::string op = "=";
};

// A request as the console server fills it.
inline std::unique_ptr<KPDDAT> console_request(std::string_view verb, std::string_view object,
                                               const std::vector<Typed>& columns = {}) {
  auto request = std::make_unique<KPDDAT>();
  assign_terminated(request->verb, verb);
  assign_terminated(request->object, object);
  assign_terminated(request->user, "operator");
  assign_terminated(request->node, "desk");
  std::to_string(columns.size()).copy(request->ncols, sizeof request->ncols);
  for (size_t i = 0; i < columns.size(); ++i) {
    assign_terminated(request->colname[i], columns[i].name);
    assign_terminated(request->colop[i], columns[i].op);
    assign_terminated(request->colval[i], columns[i].value);
  }
  return request;
}

// The value of the first column of this name, or "(absent)".
inline std::string value_in(const KPDDAT& request, std::string_view name) {
  for (int i = 0; i < leading_number(terminated(request.ncols)); ++i) {
    if (terminated(request.colname[i]) == name) return std::string(terminated(request.colval[i]));
  }
  return "(absent)";
}

}  // namespace zar::test
