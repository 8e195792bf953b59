#include "tests/update/faults.h"

namespace zar::test {
namespace {

constexpr const char* kVolumesAndSets =
    "select 'V' || volser from zar_vol union select 'S' || fstvol from zar_volset order by 1";

TEST_F(Faults, AVolumeAndItsSetComeAndGoTogether) {
  given("maint exit");
  fail_each_call("CREATE VOLUME VOLSER=AB0001:2 MEDIA=CART FSERVICE=I", kVolumesAndSets,
                 {"", "SAB0001 VAB0001", "SAB0001 SAB0002 VAB0001 VAB0002"});
  fail_each_call("REMOVE VOLUME VOLSER=AB0001:AB0002 VERIFY=N", kVolumesAndSets,
                 {"SAB0001 SAB0002 VAB0001 VAB0002", "SAB0002 VAB0002", ""});
}

TEST_F(Faults, CheckinAndShow) {
  given("create volume volser=AB0001 media=cart");
  given("add volume volser=AB0002 fstvol=AB0001 volseq=2 media=cart");
  site.sql("update zar_vol set location = 'AWAY'");
  const std::string away = "select volser from zar_vol where location <> '' order by 1";
  fail_each_call("CHECKIN VOLUME VOLSER=AB0001 VERIFY=N", away, {"AB0001 AB0002", "AB0002"});
  fail_each_call("SHOW VOLUME VOLSER=AB0001", away, {"AB0002"});
}

TEST_F(Faults, AnInterruptInsideTheTransactionRollsItBack) {
  EXPECT_EQ(interrupt_at("INSERT", "CREATE VOLUME VOLSER=AB0001:2 MEDIA=CART"), ZAR_WARNING);
  EXPECT_EQ(rows(kVolumesAndSets), "");
}

}  // namespace
}  // namespace zar::test
