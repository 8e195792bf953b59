#include "tests/update/qxtape.h"

namespace zar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using Language = Qxtape;

TEST_F(Language, WordsAbbreviateAndVerbsHaveSynonyms) {
  given("define volu volser=AB0001 m=cart u=3");
  given("alter volume vo=AB0001 ve=(u=3) r=(ve=acme) conf=n log=s");
  EXPECT_EQ(rows("select vendor from zar_vol"), "ACME");
}

TEST_F(Language, ACommandThatDoesNotParseSaysWhere) {
  EXPECT_THAT(qxtape("maint act volume"), Ends(2,
                                               "\nZARUPDCL: Parser returned an error:\n"
                                               "ZARUPDCL: Entered data = ACT VOLUME\n"
                                               "ZARUPDCL: Command = 'ACT VOLUME' is invalid.\n" +
                                                   shown(ZAR_UPD_COMMAND_NOT_PARSED)));
  const std::pair<std::string, std::string> cases[] = {
      {"add vol volser=AB0001", "VOL is an invalid KEYWORD."},
      {"add volume volse=AB0001", "VOLSE is an invalid KEYWORD."},
      {"create volset fstvol=AB0001", "VOLSET is an invalid KEYWORD."},
      {"show options detail=y", "DETAIL is an invalid KEYWORD."},
      {"update volume replace=(audate=today)", "AUDATE is an invalid KEYWORD."},
      {"update volume replace=(clnuse=x)", "CLNUSE must be numeric."},
      {"update volume verify=(media=cart", "(MEDIA=CART has a missing PAREN."},
      {"show volume volser=(A,B)", "(A,B) does not allow a list."},
      {"add volume media", "Value required for MEDIA."},
      {"delete volume volser=AB0001 verify=(location)", "Value required for LOCATION."},
      {"update volume volser=AB0001 verify=n replace=(slot)", "Value required for SLOT."},
      {"show options" + std::string(1011, ' ') + 'X', "X is too long."},
  };
  for (const auto& [command, complaint] : cases) {
    EXPECT_THAT(qxtape(command),
                Ends(2, EndsWith(complaint + '\n' + shown(ZAR_UPD_COMMAND_NOT_PARSED))));
  }
}

TEST_F(Language, AMissingObjectIsAskedFor) {
  const Outcome outcome = qxtape("maint create", "\nvolume volser=ab0001 media=cart\n");
  EXPECT_EQ(outcome.out, "WHAT ? > WHAT ? > ");
  EXPECT_EQ(rows("select volser from zar_vol"), "AB0001");
  EXPECT_THAT(qxtape("maint create"), Ends(2, HasSubstr("No command entered.")));
}

}  // namespace
}  // namespace zar::test
