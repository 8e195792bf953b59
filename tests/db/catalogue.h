#pragma once

#include <gmock/gmock.h>

#include "db/database.h"
#include "tests/support/site.h"

namespace zar::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr const char* kFree = "qx_zar.zar_free";

// A site with an open catalogue. zar_free (slot, vault) serves as the table to play with.
class Catalogue : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(connection.open(fb, "ZARDB", "TEST"), ZAR_SUCCESS) << text(); }

  std::string text() const { return std::string(trimmed(fb.msg)); }
  std::pair<Status, MessageCode> outcome() const { return {fb.rc, fb.fdbk}; }

  uint32_t open_slots(void** cursor) {
    return zardb(handle, &fb, _ZAMDB_OPEN_CURSOR, cursor, _ZAMDB_SELECT, "slot", _ZAMDB_FROM, kFree,
                 _ZAMDB_ORDER_BY, "slot", _ZAMDB_END);
  }

  uint32_t insert_slot(int32_t slot) {
    const int32_t vault = 1;
    return zardb(handle, &fb, _ZAMDB_INSERT_INTO, kFree, _ZAMDB_INT, &slot, _ZAMDB_INT, &vault,
                 _ZAMDB_END);
  }

  std::vector<std::string> stored_slots() const {
    return site.sql("SELECT slot FROM zar_free ORDER BY slot");
  }

  Site site;
  feedback fb{};
  Connection connection;
  void** handle = connection.handle_pp();
  Database db{connection, fb};
};

inline std::pair<Status, MessageCode> is(Status status, MessageCode code) { return {status, code}; }

}  // namespace zar::test
