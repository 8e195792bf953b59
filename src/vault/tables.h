#pragma once

#include <cstdint>
#include <string_view>

#include "db/columns.h"

// The vault tables and their rows. A container is the slots of one volume set, one a volume and all
// in one vault. The slot of the first volume stands for the whole container.
namespace zar::vault {

// The vault that stands for the tapes on site. It holds a container only from the cycle that picks
// the set, or the commit that brings it back, until the next cycle.
inline constexpr int32_t kHome = 1;

// Where a move ends that found no room at its destination. The container stays where it was.
inline constexpr int32_t kNowhere = 0;

inline constexpr size_t kUserWidth = 32;
inline constexpr size_t kNodeWidth = 64;
inline constexpr size_t kScheduleWidth = 80;

enum SlotStatus : char { kWaiting = 'N', kRotated = 'P', kPlaced = 'A' };

enum MoveStatus : char {
  kPlanned = 'M',
  kCommitted = 'D',
  kShipped = 'S',
  kReceived = 'R',
  kShippedAndReceived = 'P'
};

struct Slot {
  int32_t id;
  int32_t vault;
  int32_t prev_id;
  int32_t prev_vault;
  int16_t mediatype;
  int16_t mediaclass;
  int16_t sequence;  // the rotation step that it is in
  char status;
  char volset[6];
  char volser[6];
  char schedule[kScheduleWidth];
  char prevedmid[sizeof(VS_local::edmid)];  // the set's owner before it left home
  int32_t cdate;
  int32_t ctime;
  char cuserid[kUserWidth];
  int32_t ldate;
  int32_t ltime;
  char luserid[kUserWidth];

  bool holds_first_volume() const { return trimmed(volser) == trimmed(volset); }
};

struct Move {
  int32_t from_vault;
  int32_t to_vault;
  int16_t slotcount;
  int16_t from_rotation;
  int16_t to_rotation;
  int16_t mediaclass;
  int16_t mediatype;
  char volset[sizeof(Slot::volset)];
  char schedule[kScheduleWidth];
  char status;
};

// One step of a rotation schedule. A keep rule that is 0, or not 'Y', is off.
struct Step {
  int16_t sequence;
  int32_t vault;
  int32_t keepdate;
  int32_t idledays;
  int32_t keepcount;
  int32_t agedays;
  char permanent;
  char untilexp;
};

// Names may hold blanks, so none of these columns is read as a one-word kVarchar.
// clang-format off
inline constexpr Column kSlotColumns[] = {
    ZAR_COLUMN(Slot, id, kInt32),
    ZAR_COLUMN(Slot, vault, kInt32),
    ZAR_COLUMN(Slot, prev_id, kInt32),
    ZAR_COLUMN(Slot, prev_vault, kInt32),
    ZAR_COLUMN(Slot, mediatype, kInt16),
    ZAR_COLUMN(Slot, mediaclass, kInt16),
    ZAR_COLUMN(Slot, sequence, kInt16),
    ZAR_COLUMN(Slot, status, kChar),
    ZAR_COLUMN(Slot, volset, kChar),
    ZAR_COLUMN(Slot, volser, kChar),
    ZAR_COLUMN(Slot, schedule, kChar),
    ZAR_COLUMN(Slot, prevedmid, kChar),
    ZAR_COLUMN(Slot, cdate, kDate),
    ZAR_COLUMN(Slot, ctime, kTime),
    ZAR_COLUMN(Slot, cuserid, kChar),
    ZAR_COLUMN(Slot, ldate, kDate),
    ZAR_COLUMN(Slot, ltime, kTime),
    ZAR_COLUMN(Slot, luserid, kChar),
};

inline constexpr Column kMoveColumns[] = {
    ZAR_COLUMN(Move, from_vault, kInt32),
    ZAR_COLUMN(Move, to_vault, kInt32),
    ZAR_COLUMN(Move, slotcount, kInt16),
    ZAR_COLUMN(Move, from_rotation, kInt16),
    ZAR_COLUMN(Move, to_rotation, kInt16),
    ZAR_COLUMN(Move, mediaclass, kInt16),
    ZAR_COLUMN(Move, mediatype, kInt16),
    ZAR_COLUMN(Move, volset, kChar),
    ZAR_COLUMN(Move, schedule, kChar),
    ZAR_COLUMN(Move, status, kChar),
};

// Steps are only read, so the columns that the rotation has no use for are left out.
inline constexpr Column kStepColumns[] = {
    ZAR_COLUMN(Step, sequence, kInt16),
    ZAR_COLUMN(Step, vault, kInt32),
    ZAR_COLUMN(Step, keepdate, kDate),
    ZAR_COLUMN(Step, idledays, kInt32),
    ZAR_COLUMN(Step, keepcount, kInt32),
    ZAR_COLUMN(Step, agedays, kInt32),
    ZAR_COLUMN(Step, permanent, kChar),
    ZAR_COLUMN(Step, untilexp, kChar),
};
// clang-format on

inline constexpr Table kSlotTable{"qx_zar.zar_slot", kSlotColumns};
inline constexpr Table kMoveTable{"qx_zar.zar_move", kMoveColumns};
inline constexpr Table kStepTable{"qx_zar.zar_rotation", kStepColumns};

inline constexpr std::string_view kVaults = "qx_zar.zar_vault";
inline constexpr std::string_view kFreeSlots = "qx_zar.zar_free";
inline constexpr std::string_view kRunStatus = "qx_zar.zar_status";

inline constexpr std::string_view kEveryRow = "1 = 1";

// A move row without a volume set is not a move.
inline constexpr std::string_view kAnyMove = "volset <> ' '";

constexpr const Table& table_of(const Slot&) { return kSlotTable; }
constexpr const Table& table_of(const Move&) { return kMoveTable; }
constexpr const Table& table_of(const Step&) { return kStepTable; }

}  // namespace zar::vault
