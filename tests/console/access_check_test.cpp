#include <gmock/gmock.h>

#include <cstring>

#include "qx/security.h"
#include "tests/support/console_request.h"
#include "tests/support/site.h"
#include "tests/support/terminal.h"
#include "tests/support/wrap.h"
#include "zar/console.h"

namespace {

std::vector<int> access_bytes_asked;

}  // namespace

void Ent_Qxrrck(int function, const gkp_request* request) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(request);
  access_bytes_asked.clear();
  for (int at = offsetof(gkp_request, read_access); at < int{sizeof *request}; ++at) {
    if (bytes[at] != 0) access_bytes_asked.push_back(at);
  }
  REAL_CALL(Ent_Qxrrck)(function, request);
}

namespace zar::test {
namespace {

class AccessCheck : public testing::Test {
 protected:
  static int check(std::string_view verb, std::string_view object, std::string_view user = "ann") {
    const auto request = console_request(verb, object);
    assign_terminated(request->user, user);
    return TAPE_ValidateSecurity(request.get());
  }

  void set_rules(std::string_view rules) const { site.write("tape/data/access.rules", rules); }

  Site site;
  Terminal terminal;
};

TEST_F(AccessCheck, TheRulesDecideByUserObjectAndVerb) {
  EXPECT_EQ(check("DELETE", "VOLUME"), 0);
  set_rules("permit ann QX-TAPE-VOLUME CHECKIN\npermit ann QX-TAPE-VOLUME ALTER\n");
  EXPECT_EQ(check("CHECKIN", "VOLUME"), 0);
  EXPECT_EQ(terminal.err(), "");
  EXPECT_EQ(check("CHECKIN", "VOLUME", "bob"), 1);
  EXPECT_EQ(terminal.err(), "Access denied: user bob has no right to CHECKIN in QX-TAPE-VOLUME\n");
  EXPECT_EQ(check("CHECKIN", "VOLSET"), 1);
  EXPECT_EQ(check("UPDATE", "VOLUME"), 1);
}

TEST_F(AccessCheck, AsksForTheAccessThatTheVerbNeeds) {
  set_rules("permit * * *\n");
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"SELECT", {571}}, {"ALTER", {574}},      {"DEFINE", {575}},
      {"REMOVE", {576}}, {"DEACTIVATE", {577}}, {"CYCLE", {}}};
  for (const auto& [verb, bytes] : cases) {
    EXPECT_EQ(check(verb, "VOLUME"), 0);
    EXPECT_EQ(access_bytes_asked, bytes) << verb;
  }
}

TEST_F(AccessCheck, ANameIsNeverCutToFit) {
  const std::string longest(32, 'a');
  set_rules("permit " + longest + " * *\n");
  EXPECT_EQ(check("LIST", "FILE", longest), 0);
  EXPECT_EQ(check("LIST", "FILE", longest + "x"), 1);
  KPDDAT unterminated;
  std::memset(&unterminated, 'a', sizeof unterminated);
  EXPECT_EQ(TAPE_ValidateSecurity(&unterminated), 1);
}

TEST_F(AccessCheck, AFailedFacilityRefuses) {
  set_rules("permit * * *\nnonsense\n");
  EXPECT_EQ(check("LIST", "FILE"), 1);
  EXPECT_EQ(terminal.err(), "Access Denied, Security System Failure!\n");
}

}  // namespace
}  // namespace zar::test
