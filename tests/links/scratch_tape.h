#pragma once

#include <gtest/gtest.h>

#include "db/database.h"

namespace zar::test {

// An active, unused volume and its scratch set, in the current site's catalogue.
inline void add_scratch_tape(std::string_view volser) {
  auto volume = blank_record<VL_local>();
  auto set = blank_record<VS_local>();
  assign_padded(volume.volser, volser);
  assign_padded(volume.fstvol, volser);
  assign_padded(set.fstvol, volser);
  volume.volseq = set.volcnt = 1;
  volume.fservice = 'A';
  set.fscratch = 'Y';
  set.fmount = set.fopen = 'N';

  feedback fb{};
  Connection connection;
  ASSERT_EQ(connection.open(fb, "ZARDB", "TEST"), ZAR_SUCCESS);
  const Database db(connection, fb);
  const auto add_both = [&] { return ok(db.add(volume)) ? db.add(set) : fb.rc; };
  ASSERT_EQ(db.transact(add_both), ZAR_SUCCESS) << trimmed(fb.msg);
}

}  // namespace zar::test
