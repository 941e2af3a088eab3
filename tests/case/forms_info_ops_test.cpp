/*
 * Tests the operations on FormsInfo: resetting it for a new case, working out each party's role
 * from the petitioner code, building and keeping the qualified-child lines, and exchanging the two
 * parties. FilledForms is the shared starting point. It fills every kind of field so that a reset
 * or an exchange that misses a field shows up in a whole-object comparison.
 */
#include "case/forms_info_ops.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Every text, list and flag is set to something other than its default. Party fields carry the
// party code, so after an exchange a value shows which party it came from. The two income flags
// are opposite for NC and C, so swapping them is visible.
FormsInfo FilledForms() {
    FormsInfo f;
    f.representedRole = "Respondent";
    f.petitionerParty = "NC";
    f.lawyerName = "Lee";
    f.lawyerPin = "77";
    f.firmName = "Firm";
    f.firmFax = "555-1";
    f.countyWhereFiling = "Polk";
    f.caseNotes = "line one\nline two";
    f.copyTo = {"a", "b"};
    f.rememberedReserved = {"r1", "r2", "r3", "r4"};
    f.caseReserved = {"c1", "c2"};
    f.qualifiedDependentChildren = {"some child line"};
    for (Party p : kParties) {
        PartyDetails& d = f.party(p);
        const std::string tag(PartyCode(p));
        d.name = "name " + tag;
        d.street = "street " + tag;
        d.socialSecurityNumber = "ssn " + tag;
        // The party code is appended, giving for example "01/02/7NC".
        d.birthDate = "01/02/7" + tag;
        d.employers[0].name = "employer0 " + tag;
        d.employers[1].grossYearlyIncome = "income1 " + tag;
        d.imputedIncome = "imputed " + tag;
        d.incomeFromFinancialStatement = p == Party::NC ? 1 : 0;
        d.incomeFromOtherSources = p == Party::NC ? 0 : 1;
    }
    return f;
}

// The reset form is compared with a default-built FormsInfo that has only the role and petitioner
// set. Any field left over from FilledForms breaks the equality. The checks that follow name a few
// such fields one by one.
TEST(FormsInfoOps, NewCaseEmptiesAllButRoleAndPetitioner) {
    FormsInfo f = FilledForms();
    ResetForNewCase(f);
    EXPECT_EQ(f.representedRole, "Petitioner");
    EXPECT_EQ(f.petitionerParty, "C");
    FormsInfo blank;  // every text empty, flags 0
    blank.representedRole = "Petitioner";
    blank.petitionerParty = "C";
    EXPECT_EQ(f, blank);
    EXPECT_TRUE(f.qualifiedDependentChildren.empty());
    EXPECT_EQ(f.rememberedReserved[3], "");
    EXPECT_EQ(f.party(Party::NC).incomeFromFinancialStatement, 0);
}

// One row of the RoleOf table: petitioner code, party asked about, and expected role text.
struct RoleCase {
    const char* petitionerParty;
    Party party;
    const char* role;
};

class RoleOfTest : public ::testing::TestWithParam<RoleCase> {};

// The table shows that an empty petitioner code behaves like "C": the custodial party is
// Petitioner and the noncustodial party is Respondent.
TEST_P(RoleOfTest, PetitionerIsThePartyOfTheCodeEmptyMeaningCustodial) {
    FormsInfo f;
    f.petitionerParty = GetParam().petitionerParty;
    EXPECT_EQ(RoleOf(f, GetParam().party), GetParam().role);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoleOfTest,
                         ::testing::Values(RoleCase{"NC", Party::NC, "Petitioner"},
                                           RoleCase{"NC", Party::C, "Respondent"},
                                           RoleCase{"C", Party::NC, "Respondent"},
                                           RoleCase{"C", Party::C, "Petitioner"},
                                           RoleCase{"", Party::NC, "Respondent"},
                                           RoleCase{"", Party::C, "Petitioner"}));

// RepresentedParty is the party whose role equals representedRole. With an empty code,
// "Respondent" maps to NC, which matches the empty code meaning the custodial party petitions.
TEST(FormsInfoOps, RepresentedPartyFollowsRoleAndPetitioner) {
    struct Case {
        const char* petitioner;
        const char* role;
        Party expected;
    };
    for (const Case& c : {Case{"NC", "Petitioner", Party::NC}, Case{"NC", "Respondent", Party::C},
                          Case{"C", "Petitioner", Party::C}, Case{"C", "Respondent", Party::NC},
                          Case{"", "Respondent", Party::NC}}) {
        FormsInfo f;
        f.petitionerParty = c.petitioner;
        f.representedRole = c.role;
        EXPECT_EQ(RepresentedParty(f), c.expected) << c.petitioner << " " << c.role;
    }
}

// The name is padded to 23 columns ("Ann" plus 20 spaces). Then come a space, the date and four
// one-letter answers, each after a space: 23 + 1 + 8 + 4 × 2 = 40.
TEST(FormsInfoOps, QualifiedChildLineHasFixedLayout) {
    const std::string line =
        ComposeQualifiedChildLine({"Ann", "03/15/98", "Yes", "No", "No", "Yes"});
    EXPECT_EQ(line, "Ann" + std::string(20, ' ') + " 03/15/98 Y N N Y");
    EXPECT_EQ(line.size(), 40u);
}

// Only the exact text "Yes" becomes Y, so "yes", "" and "Y" all give N. A 23-character name fills
// its field with no padding.
TEST(FormsInfoOps, QualifiedChildAnswersOtherThanYesAreN) {
    const std::string name(23, 'x');
    EXPECT_EQ(ComposeQualifiedChildLine({name, "01/01/00", "yes", "", "Y", "Yes"}),
              name + " 01/01/00 N N N Y");
}

// A refused add returns false and leaves the list as it was, in insertion order. The padded copy
// is also refused, so surrounding spaces are ignored when duplicates are compared.
TEST(FormsInfoOps, DuplicateQualifiedChildIsRefused) {
    FormsInfo f;
    const std::string line = ComposeQualifiedChildLine({"Ann", "03/15/98", "Yes", "No", "No", "Yes"});
    const std::string other = ComposeQualifiedChildLine({"Bob", "01/01/99", "No", "No", "No", "No"});
    EXPECT_TRUE(AddQualifiedChild(f, line));
    EXPECT_TRUE(AddQualifiedChild(f, other));
    EXPECT_FALSE(AddQualifiedChild(f, line));
    EXPECT_FALSE(AddQualifiedChild(f, "  " + line + "  "));
    EXPECT_EQ(f.qualifiedDependentChildren, (std::vector<std::string>{line, other}));
}

// Index 1 removes "b". An index past the end changes nothing.
TEST(FormsInfoOps, RemoveQualifiedChildByPosition) {
    FormsInfo f;
    f.qualifiedDependentChildren = {"a", "b", "c"};
    RemoveQualifiedChild(f, 1);
    RemoveQualifiedChild(f, 7);  // past the end: nothing happens
    EXPECT_EQ(f.qualifiedDependentChildren, (std::vector<std::string>{"a", "c"}));
}

// The expected details are the other party's, with each party's own name put back. Case-level
// fields stay as they were and the petitioner code flips. Exchanging twice must restore the
// original form exactly.
TEST(FormsInfoOps, ExchangePartiesKeepsNamesAndCaseValues) {
    const FormsInfo before = FilledForms();
    FormsInfo f = before;
    ExchangeParties(f);

    PartyDetails expectedNc = before.party(Party::C);
    expectedNc.name = before.party(Party::NC).name;
    PartyDetails expectedC = before.party(Party::NC);
    expectedC.name = before.party(Party::C).name;
    EXPECT_EQ(f.party(Party::NC), expectedNc);
    EXPECT_EQ(f.party(Party::C), expectedC);
    EXPECT_EQ(f.petitionerParty, "C");
    EXPECT_EQ(f.representedRole, before.representedRole);
    EXPECT_EQ(f.qualifiedDependentChildren, before.qualifiedDependentChildren);
    EXPECT_EQ(f.lawyerName, before.lawyerName);

    ExchangeParties(f);
    EXPECT_EQ(f, before);
}

TEST(FormsInfoOps, ExchangeFlipsThePetitionerCode) {
    // NC and C swap. An empty code stays empty.
    for (auto [from, to] : {std::pair{"NC", "C"}, std::pair{"C", "NC"}, std::pair{"", ""}}) {
        FormsInfo f;
        f.petitionerParty = from;
        ExchangeParties(f);
        EXPECT_EQ(f.petitionerParty, to) << from;
    }
}

}  // namespace
}  // namespace qm
