// An input is "command;line;line...". The command is given to the session, and the lines are
// typed: as answers to its prompts, and then as further commands.

#include "tests/fuzz/fuzzing.h"
#include "tests/fuzz/small_catalogue.h"
#include "tests/support/terminal.h"
#include "tests/support/update_session.h"

namespace zar::test {
namespace {

// A range may have a million serials. After so many database calls the operator loses patience.
constexpr int kPatience = 200;

std::string typed_lines(Input& input) {
  std::string lines;
  while (!input.at_end()) lines += input.next() + '\n';
  return lines;
}

void try_commands(Input input) {
  static SmallCatalogue catalogue;
  static UpdateSession session;
  catalogue.restore();

  int calls = 0;
  OpenWork open;
  const WrappedClient client(open.watching([&](const ClientCall& call) {
    if (++calls > kPatience) updte_set_ctrlc_state();
    return forward_sound_sql(call);
  }));
  const std::string command = input.next();
  const Terminal terminal(typed_lines(input));
  session.run(command);
  session.run("");
  require(open.is_none(), "no cursor or transaction stays open");
}

}  // namespace
}  // namespace zar::test

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zar::test::try_commands({data, size});
  return 0;
}
