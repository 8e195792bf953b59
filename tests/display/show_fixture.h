#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/site.h"
#include "zar/zaropts.h"
#include "zar/zarshow.h"

namespace zar::test {

// A request that is ready but for its kind, and records in which no two fields look alike. A text
// is its record's letter and its column's name, filled to its full width; a flag, number, date or
// time follows from its column's place.
class ShowFixture : public testing::Test {
 protected:
  ShowFixture();
  ~ShowFixture() override;

  // Points the request at the records that this kind takes.
  void select(int32_t kind, int32_t subtype = 0);

  const Site site_;
  VS_local volset_{};
  VL_local volume_{};
  FL_local file_{};
  OP_local options_{};
  show_relations related_{&volset_, &volume_, &file_};
  dt_date date_{};
  show_info request_{};
  feedback fb_{};
};

}  // namespace zar::test
