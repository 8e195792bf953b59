#include <algorithm>
#include <tuple>

#include "vault/lists.h"
#include "vault/rows.h"
#include "vault/slot_list.h"

namespace zar::vault {
namespace {

// One end of a move, and the list that the operator at that end works from.
struct End {
  ListKind list;
  std::string_view vault_column;
  bool is_source;
  MoveStatus listed;        // at this end only
  MoveStatus other_listed;  // at the other end only
};

constexpr End kSource{.list = {"SHIPPING", "Slots moving from"},
                      .vault_column = "from_vault",
                      .is_source = true,
                      .listed = kShipped,
                      .other_listed = kReceived};
constexpr End kDestination{.list = {"RECEIVING", "Slots being added to"},
                           .vault_column = "to_vault",
                           .is_source = false,
                           .listed = kReceived,
                           .other_listed = kShipped};

// The moves `mo` for which a tape is carried. One that is only planned has no new slot to go into.
std::string carried_moves(const End& end) {
  return all_of({"mo.volset <> ' ' and mo.from_vault <> mo.to_vault",
                 formatted("mo.to_vault <> %d", kNowhere),
                 end.is_source ? "" : "mo.status <> " + Value(char{kPlanned}).sql()});
}

Status read_lines(Database db, const End& end, int32_t vault, std::vector<ListLine>& lines) {
  ListLine line{};
  char status = 0;
  int32_t former_slot = 0;
  ZAR_TRY(db.for_each_row(
      {"mo.status, sl.prev_id, sl.id, sl.volser, sl.volset, sl.mediatype, sl.mediaclass",
       "qx_zar.zar_move mo, qx_zar.zar_slot sl",
       all_of({equals(end.vault_column, vault), carried_moves(end), "mo.volset = sl.volset"})},
      {status, former_slot, line.slot, line.volser, line.volset, line.mediatype, line.mediaclass},
      [&]() -> Status {
        if (end.is_source && status != kPlanned) line.slot = former_slot;
        lines.push_back(line);
        return ZAR_SUCCESS;
      }));
  std::ranges::sort(lines, {}, [](const ListLine& l) { return std::tie(l.volset, l.slot); });
  return ZAR_SUCCESS;
}

bool print_moves_of(Command& command, const End& end, int32_t token) {
  VaultRow vault;
  std::vector<ListLine> lines;
  return command.check(read_vault(command.db(), token, vault)) &&
         command.check(read_lines(command.db(), end, token, lines)) &&
         print_list(end.list, vault, lines);
}

void mark_listed(Command& command, const End& end, std::string_view scope) {
  const Database db = command.db();
  const auto mark = [&](char from, char to) {
    const std::string moves = all_of({kAnyMove, equals("status", from), scope});
    command.check(db.even_if_none(db.update(kMoveTable.name, {{"status", to}}, moves)));
  };
  command.check(command.transact([&]() -> Status {
    mark(kCommitted, end.listed);
    mark(end.other_listed, kShippedAndReceived);
    return ZAR_SUCCESS;
  }));
}

void list_moves(Command& command, const End& end, WhichVaults which) {
  std::string scope;
  if (which) {
    std::optional<int32_t> token;
    if (!command.check(read_token(command.db(), *which, token))) return;
    if (!token) return log_error(ZAR_VLT_NO_MOVES, {*which});
    scope = equals(end.vault_column, *token);
  }

  std::vector<int32_t> vaults;
  const Status status =
      read_values(command.db(),
                  {std::string("DISTINCT ").append(end.vault_column), "qx_zar.zar_move mo",
                   all_of({scope, carried_moves(end)}), end.vault_column},
                  vaults);
  if (!command.check(status)) return;
  if (which && vaults.empty()) log_error(ZAR_VLT_NO_MOVES, {*which});

  const auto print = [&](int32_t vault) { return print_moves_of(command, end, vault); };
  if (std::ranges::all_of(vaults, print)) mark_listed(command, end, scope);
}

}  // namespace

void list_shipping(Command& command, WhichVaults which) { list_moves(command, kSource, which); }

void list_receiving(Command& command, WhichVaults which) {
  list_moves(command, kDestination, which);
}

}  // namespace zar::vault
