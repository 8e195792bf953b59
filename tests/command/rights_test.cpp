#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "qx/security.h"
#include "support/text.h"
#include "tests/support/terminal.h"
#include "tests/support/wrap.h"
#include "zar/zarsecurity.h"

namespace {

// While `facility` is set, it takes the platform's place.
struct Facility {
  int state = GKP_ACTIVE;
  std::optional<uint32_t> result = GKP_ALLOWED;
  std::string message;
  std::string asked;
};

Facility* facility = nullptr;

}  // namespace

int GKP_Status(gkp_status* status) {
  return facility ? facility->state : REAL_CALL(GKP_Status)(status);
}

void Ent_Qxrrck(int function, const gkp_request* request) {
  if (!facility) return REAL_CALL(Ent_Qxrrck)(function, request);
  const auto* bytes = reinterpret_cast<const char*>(request);
  facility->asked = zar::formatted("%s %s %s", bytes + 24, bytes + 57, bytes + 314);
  for (size_t place = 571; place < sizeof *request; ++place) {
    if (bytes[place] != 0) facility->asked += zar::formatted(" %zu", place);
  }
  if (facility->result) request->status->result = *facility->result;
  zar::assign_terminated(request->status->message, facility->message);
}

namespace zar::test {
namespace {

class AccessRights : public testing::Test {
 protected:
  AccessRights() {
    facility = &facility_;
    unsetenv("QX_ZAR_SECCOL");
    EXPECT_EQ(call(ZARSECURITY_OPEN, "ann"), ZAR_SUCCESS);
  }

  ~AccessRights() override {
    call(ZARSECURITY_CLOSE);
    facility = nullptr;
  }

  uint32_t call(int32_t function, const std::string& argument = "") {
    facility_.asked.clear();
    return zarsecurity(&profile_, &fb_, function, argument.c_str());
  }

  bool granted(const std::string& question) {
    EXPECT_EQ(call(ZARSECURITY_CHECK, question), ZAR_SUCCESS);
    EXPECT_TRUE(fb_.fdbk == ZARSECURITY_GRANTED || fb_.fdbk == ZARSECURITY_REFUSED);
    return fb_.fdbk == ZARSECURITY_GRANTED;
  }

  void expect_failure(int32_t function, const char* argument, uint32_t status, uint32_t code) {
    SCOPED_TRACE(argument);
    EXPECT_EQ(call(function, argument), status);
    EXPECT_EQ(fb_.rc, status);
    EXPECT_EQ(fb_.fdbk, code);
    EXPECT_EQ(facility_.asked, "");
  }

  Facility facility_;
  void* profile_ = nullptr;
  feedback fb_{};
};

TEST_F(AccessRights, AQuestionBecomesOneRequest) {
  const std::pair<const char*, const char*> cases[] = {
      {"SHOW VOLUME", "ann QX-TAPE-VOLUME LIST 571"},
      {"SHOWN VOLUME", "ann QX-TAPE-VOLUME SHOWN 571"},
      {"UPDATE FILE.EXPDT", "ann QX-TAPE-FILE ALTER 574"},
      {"SET OPTIONS", "ann QX-TAPE-OPTIONS SET 574"},
      {" ADD .\nVOLSET", "ann QX-TAPE-VOLSET DEFINE 575"},
      {"REMOVE VOLUME", "ann QX-TAPE-VOLUME REMOVE 576"},
      {"INITIALIZE VOLUME", "ann QX-TAPE-VOLUME INITIALIZE 577"}};
  for (const auto& [question, request] : cases) {
    EXPECT_TRUE(granted(question));
    EXPECT_EQ(facility_.asked, request);
  }
  setenv("QX_ZAR_SECCOL", "", 1);
  EXPECT_TRUE(granted("UPDATE FILE.EXPDT MORE"));
  EXPECT_EQ(facility_.asked, "ann QX-TAPE-FILE EXPDT 574");
}

TEST_F(AccessRights, TheFileCheckAsksForItsAccess) {
  const char* flags[] = {"", " 571", " 575", " 574", " 574", ""};
  for (uint32_t access = 0; access < std::size(flags); ++access) {
    EXPECT_EQ(hdr1_sec("PAY.DAT", "bob", access), 0);
    EXPECT_EQ(facility_.asked, std::string("bob QX-TAPE-FILE PAY.DAT") + flags[access]);
  }
}

TEST_F(AccessRights, OnlyAClearYesGrants) {
  const struct {
    int state;
    std::optional<uint32_t> result;
    bool granted;
    const char* shown;  // by the access check, and then by the file check
  } cases[] = {{GKP_INACTIVE, GKP_REFUSED, true, ""},
               {GKP_ACTIVE, GKP_ALLOWED, true, "%s"},
               {GKP_ACTIVE, GKP_REFUSED, false, "%s%s"},
               {GKP_ACTIVE, std::nullopt, false, "%s%s"},
               {4, GKP_ALLOWED, false, ""}};
  for (const auto& row : cases) {
    const Terminal terminal;
    facility_ = {row.state, row.result, "%s"};
    EXPECT_EQ(granted("ERASE VOLUME"), row.granted);
    EXPECT_EQ(hdr1_sec("PAY.DAT", "ann", HDR1_READ), row.granted ? 0 : 1);
    EXPECT_EQ(terminal.err(), row.shown);
  }
}

TEST_F(AccessRights, ANameThatDoesNotFitIsRefusedNotCut) {
  const Terminal terminal;
  for (const size_t over : {0, 1}) {
    call(ZARSECURITY_OPEN, "ann");
    EXPECT_EQ(granted("SHOW " + std::string(248 + over, 'C')), over == 0);
    EXPECT_EQ(hdr1_sec(std::string(256 + over, 'F').c_str(), "ann", HDR1_READ), over);
    call(ZARSECURITY_OPEN, std::string(32 + over, 'u'));
    EXPECT_EQ(granted("SHOW VOLUME"), over == 0);
    EXPECT_EQ(facility_.asked.empty(), over != 0);
  }
}

TEST_F(AccessRights, ABadRequestNeverReachesTheFacility) {
  expect_failure(ZARSECURITY_CHECK, "", ZAR_FATAL, ZAR_SEC_INCOMPLETE_CHECK);
  expect_failure(ZARSECURITY_CHECK, "SHOW\tVOLUME", ZAR_FATAL, ZAR_SEC_INCOMPLETE_CHECK);
  expect_failure(ZARSECURITY_CHECK, "show VOLUME", ZAR_ERROR, ZAR_SEC_UNKNOWN_VERB);
  expect_failure(3, "", ZAR_ERROR, ZAR_SEC_INVALID_REQUEST);

  const void* opened = profile_;
  EXPECT_EQ(call(ZARSECURITY_OPEN, "ann"), ZAR_SUCCESS);
  EXPECT_EQ(profile_, opened);
  EXPECT_EQ(call(ZARSECURITY_CLOSE), ZAR_SUCCESS);
  EXPECT_EQ(profile_, nullptr);
  expect_failure(ZARSECURITY_CLOSE, "", ZAR_ERROR, ZAR_SEC_INVALID_REQUEST);

  void* not_a_profile[8] = {};
  profile_ = not_a_profile;
  expect_failure(ZARSECURITY_CHECK, "SHOW VOLUME", ZAR_ERROR, ZAR_SEC_INCOMPLETE_CHECK);
  profile_ = nullptr;
}

}  // namespace
}  // namespace zar::test
