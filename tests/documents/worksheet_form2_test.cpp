#include "documents/worksheet_form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rtf_checks.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Lacks;

// A two-child case with round figures: the noncustodial parent earns 36,000
// a year and nets 2,000 a month; 25% gives 500.00.
struct Form2Fixture {
    CaseRecord c;
    CalcResults r;

    Form2Fixture() {
        c.parent(Party::NC).name = "John Smith";
        c.parent(Party::C).name = "Mary Smith";
        c.childrenForSupport = "2";
        c.forms.worksheetDate = "June 1, 2004";
        c.forms.docketNumber = "CE-1234";
        c.forms.dependents = "2";
        c.forms.countyWhereFiling = "Polk";
        c.forms.petitionerParty = "NC";
        c.forms.representedRole = "Petitioner";
        PartyResults& nc = r.of(Party::NC);
        nc.guidelineGrossIncome = 36000;
        nc.federalTax = 2400;
        nc.stateTax = 1200;
        nc.ficaTax = 2754;
        nc.federalEic = 0;
        nc.netMonthlyIncome = 2000;
        nc.additionalDependentsDeduction = 0;
        PartyResults& cp = r.of(Party::C);
        cp.guidelineGrossIncome = 24000;
        cp.federalEic = 1200;
        cp.netChildCareExpense = 1800;
        cp.additionalDependentsDeduction = 1278;
        cp.netMonthlyIncome = 1750.5;
        r.guidelinePercentage = 0.25;
        r.guidelineSupport = 500;
        r.minimumSupportApplied = 0;
        r.beyondGuidelines = 0;
    }

    std::string Compose(const std::vector<SupportAtCount>& rows = {}) const {
        return ComposeWorksheetForm2({c, r, rows});
    }
};

TEST(WorksheetForm2, StartsWithHeaderFontTableAndPageSetupInOnePiece) {
    const std::string text = Form2Fixture().Compose();
    const std::string expected =
        R"({\rtf1\ansi \deflang1033\deff0{\fonttbl{\f0\fswiss \fcharset0 \fprq2 Arial;}})"
        R"(\margl1440\margr1440\margt1440\margb900\hyphhotz936\ftnbj\ftnrstpg\aftnnar)"
        R"(\viewkind1\subfontbysize \sectd \sbknone\headery1440\footery1440\endnhere\endnhere\fs20)"
        R"(\qc \fs20\f0 CHILD SUPPORT GUIDELINES WORKSHEET\par)"
        "\r\n"
        R"(\qc June 1, 2004\par)";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(WorksheetForm2, EndsWithFooterAndClosingBraceAndKeepsBracesBalanced) {
    const std::string text = Form2Fixture().Compose();
    EXPECT_TRUE(testing::BracesBalanced(text));
    const std::string tail = R"(\pard \plain\f0\fs20 \qc )" + std::string(66, '_') + R"(\par)" + "\r\n" + R"(\fs16\f0 )";
    EXPECT_TRUE(Contains(text, tail));
    EXPECT_EQ(text.back(), '}');
}

struct ExhibitCase {
    const char* exhibit;
    const char* role;
    const char* note;
};

class Form2Exhibit : public ::testing::TestWithParam<ExhibitCase> {};

TEST_P(Form2Exhibit, NotesTheExhibitOfTheRepresentedParty) {
    Form2Fixture f;
    f.c.forms.exhibitNumber = GetParam().exhibit;
    f.c.forms.representedRole = GetParam().role;
    EXPECT_TRUE(Contains(f.Compose(),
                         std::string("CHILD SUPPORT GUIDELINES WORKSHEET") + GetParam().note + R"(\par)"));
}

INSTANTIATE_TEST_SUITE_P(Roles, Form2Exhibit,
                         ::testing::Values(ExhibitCase{"7", "Petitioner", "    Petitioner's Exhibit 7"},
                                           ExhibitCase{"B", "Respondent", "    Respondent's Exhibit B"},
                                           ExhibitCase{"", "Petitioner", ""},
                                           // An empty role is the petitioner's, as on Form 1 and the
                                           // cover page.
                                           ExhibitCase{"7", "", "    Petitioner's Exhibit 7"},
                                           ExhibitCase{"7", "Other", ""}));

TEST(WorksheetForm2, PrintsIncomeAndDeductionsWithTheirMasks) {
    Form2Fixture f;
    f.c.parent(Party::NC).unionDues = "120.00";
    f.c.parent(Party::C).priorChildSupport = "600.00";
    f.c.parent(Party::C).priorSpousalSupport = "1200.00";
    f.c.forms.party(Party::NC).incomeFromFinancialStatement = 1;
    f.c.forms.party(Party::NC).incomeFromOtherSources = 1;
    const std::string text = f.Compose();
    const std::string two = R"(\pard \tqr\tx4400\tx4800\tqr\tx9100)";
    EXPECT_TRUE(Contains(text, two + R"(\plain\fs20\f0 Noncustodial Parent Income:\tab $36,000.00)"
                                      R"(\tab Custodial Parent Income:\tab $24,000.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx4800\plain\fs20\f0 Name: John Smith\tab Name: Mary Smith )" +
                                std::string(80, '_') + R"(\par)"));
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20 (X)  Parent's Financial Statement\tab ( )  Parent's)"
                                R"( Financial Statement\par )"));
    EXPECT_TRUE(Contains(text, R"((X)  Other Sources (Net)\tab ( )  Other Sources (Net)\par\par)"));
    // Text right after a tab stop is set off by the control word's delimiter.
    EXPECT_TRUE(Contains(text, R"(\pard \tx4800 Method(s) Used to Determine Income\tab Method(s))"));
    EXPECT_TRUE(Contains(text, two + R"( Total Gross Monthly Income:\tab $3,000.00)"
                                      R"(\tab Total Gross Monthly Income:\tab $2,000.00\par\par)"));
    EXPECT_TRUE(Contains(text, two + R"(\plain\f0\fs20  Federal Income Tax:\tab 200.00)"
                                      R"(\tab Federal Income Tax:\tab 0.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"( Social Security:\tab 229.50\tab Social Security:\tab 0.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"( Union Dues:\tab 10.00\tab Union Dues:\tab 0.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"( Obligation (if paid):\tab 0.00\tab Obligation (if paid):\tab 150.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx4800\tqr\tx9100\plain\f0\fs20 )"
                                R"(\tab appropriate inc. tax credit):\tab 150.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Dependents Deduction:\tab 106.50\par\par)"));
    EXPECT_TRUE(Contains(text, R"( Earned Income Credit:\tab +0.00\tab Earned Income Credit:\tab +100.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"( Total Net Monthly Income:\tab $2,000.00)"
                                R"(\tab Total Net Monthly Income:\tab $1,750.50\par\par)"));
}

TEST(WorksheetForm2, PrintsSectionsOneToThreeAndThePageBreak) {
    const std::string text = Form2Fixture().Compose();
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\tqr\tx6200\plain\f0\fs20  I.\tab Noncustodial Parent's Total)"
                                R"( Net Monthly Income:\tab $2,000.00\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Custodial Parent's Total Net Monthly Income:\tab $1,750.50\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\f0\fs20  II.\tab Number of Children for Whom Support)"
                                R"( is Sought: 2\par)"));
    EXPECT_TRUE(Contains(text, R"( III.\tab Guidelines Percentage/Specified Dollar Amount:\tab $500.00\par)"));
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20 \page)" "\r\n" R"(\plain\f0\fs20 \qc CHILD SUPPORT GUIDELINES WORKSHEET (continued))"
                                R"(\par\par)"));
}

struct EquationCase {
    double minimum;
    double beyond;
    bool weekly;
    const char* ending;
};

class Form2Equation : public ::testing::TestWithParam<EquationCase> {};

TEST_P(Form2Equation, PrintsTheGuidelineEquation) {
    Form2Fixture f;
    f.r.minimumSupportApplied = GetParam().minimum;
    f.r.beyondGuidelines = GetParam().beyond;
    f.c.showWeeklyAmountOnForm1 = GetParam().weekly;
    EXPECT_TRUE(Contains(f.Compose(), std::string(R"(\pard \tx360\tx1500\tx2000\tx3800\tx4500)"
                                                   R"(\plain\f0\fs20\ql IV.\tab  25%\tab X\tab $2,000.00)"
                                                   R"(\tab =\tab $500.00)") +
                                       GetParam().ending + "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, Form2Equation,
    ::testing::Values(EquationCase{0, 0, false, R"(\par)"}, EquationCase{1, 0, false, R"( (minimum)\par)"},
                      EquationCase{0, 1, false, R"( (minimum)\par)"},
                      EquationCase{0, 0, true, R"( per month or $115.38 per week\par\par)"}));

TEST(WorksheetForm2, PrintsAFractionalPercentageAsAPlainNumber) {
    Form2Fixture f;
    f.r.guidelinePercentage = 0.235;
    EXPECT_TRUE(Contains(f.Compose(), R"(IV.\tab  23.5%\tab X)"));
}

struct VisitationCase {
    const char* band;
    double minimumApplied;
    double support;
    bool weekly;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class Form2Visitation : public ::testing::TestWithParam<VisitationCase> {};

TEST_P(Form2Visitation, PrintsTheAdjustmentOrNone) {
    Form2Fixture f;
    f.c.childrenForSupport = "1";
    f.c.visitationBand = GetParam().band;
    f.r.minimumSupportApplied = GetParam().minimumApplied;
    f.r.guidelineSupport = GetParam().support;
    f.c.showWeeklyAmountOnForm1 = GetParam().weekly;
    const std::string text = f.Compose();
    for (const std::string& piece : GetParam().present) EXPECT_TRUE(Contains(text, piece));
    for (const std::string& piece : GetParam().absent) EXPECT_TRUE(Lacks(text, piece));
}

const std::string kVisitationTitle = R"(\pard \tx360\plain\f0\fs20 V.\tab Extraordinary Visitation Adjustment)";
const std::string kRowTabs = R"(\pard \tx360\tx720\tqr\tx6000\plain\f0\fs20 )";

INSTANTIATE_TEST_SUITE_P(
    Bands, Form2Visitation,
    ::testing::Values(
        VisitationCase{"0 to 127", 0, 500, false, {kVisitationTitle + R"( - None\par\par)"}, {R"(\tab A.)"}},
        // Minimum support applied: no adjustment whatever the band.
        VisitationCase{"167 and more", 1, 50, false, {kVisitationTitle + R"( - None\par\par)"}, {R"(\tab A.)"}},
        VisitationCase{"148 to 166",
                       0,
                       500,
                       true,
                       {kVisitationTitle + R"(\par\par)",
                        kRowTabs + R"(\tab A.\tab Guideline amount of child support\tab $500.00\par)",
                        R"(\pard \tx720\tqr\tx6000\plain\f0\fs20 \tab with the non-custodial parent:)"
                        R"(\tab 148 to 166\par)",
                        R"(\tab C.\tab Extraordinary Visitation Adjustment Percentage:\tab 30%\par)",
                        R"(\tab D.\tab Extraordinary Visitation Adjustment\tab $150.00\par)",
                        R"(\tab E.\tab Guideline Monthly Amount - Adjusted\tab $350.00\par)",
                        R"(\tab Guideline Weekly Amount - Adjusted\tab $80.77\par)"},
                       {"(Minimum)"}},
        // 60 less 35% is 39, raised to the one-child minimum of 50.
        VisitationCase{"167 and more",
                       0,
                       60,
                       false,
                       {R"(\tab C.\tab Extraordinary Visitation Adjustment Percentage:\tab 35%\par)",
                        R"(Guideline Monthly Amount - Adjusted\tab $50.00\par)" "\r\n" R"( (Minimum)\par)"},
                       {"Weekly Amount"}}));

TEST(WorksheetForm2, PrintsDeviationsAndRecommendedSupportAsTyped) {
    Form2Fixture f;
    f.c.forms.deviations = "None {requested}";
    f.c.forms.requestedChildSupport = "$450 \\ month";
    const std::string text = f.Compose();
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\f0\fs20 VI.\tab Deviations: None \{requested\}\par\par)"));
    EXPECT_TRUE(Contains(text, R"(VII.\tab Recommended Amount of Support: $450 \\ month\par\par)"));
    EXPECT_TRUE(testing::BracesBalanced(text));
}

TEST(WorksheetForm2, SaysNoneWithoutFewerChildren) {
    const std::string text = Form2Fixture().Compose({});
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\f0\fs20 VIII.\tab Changes in Support Obligation as Number)"
                                R"( of Children Entitled\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\fs20\f0 \tab to Support Changes (Based on present income)"
                                R"( guidelines):\par\par)" "\r\n"
                                R"(\pard \tx720\plain\f0\fs20\tab None\par)"));
}

TEST(WorksheetForm2, PrintsOneRowPerSmallerCount) {
    Form2Fixture f;
    f.c.childrenForSupport = "3";
    const std::vector<SupportAtCount> rows = {{2, 0.25, 2000, 500, false}, {1, 0.17, 2000, 340, false}};
    const std::string text = f.Compose(rows);
    EXPECT_TRUE(Contains(text, R"(\pard \tx720\tx2000\plain\f0\fs20 \tab Number of children:  2\tab  Guideline)"
                                R"( Percentage:  25%\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx720\tx1500\tx2000\tx4000\tqr\tx5500\tab 25%\tab X\tab $2,000.00)"
                                R"(\tab =  \tab $500.00)" "\r\n" R"(\par)"));
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20\tab\tab Net Monthly Income\tab of Child Support\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\tx2000)" "\r\n"
                                R"(\plain\f0\fs20 \tab Number of children:  1\tab Guideline Percentage:  17%\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab 17%\tab X\tab $2,000.00\tab =  \tab $340.00\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx2000\tx4300\plain\f0\fs20\tab Net Monthly Income\tab of Child)"
                                R"( Support\par)"));
    EXPECT_TRUE(Lacks(text, R"(\tab None\par)"));
}

TEST(WorksheetForm2, AdjustsFewerChildrenRowsForVisitation) {
    Form2Fixture f;
    f.c.childrenForSupport = "2";
    f.c.visitationBand = "167 and more";
    f.c.showWeeklyAmountOnForm1 = true;
    // 70 less 35% is 45.50, raised to the one-child minimum of 50.
    const std::string text = f.Compose({{1, 0.035, 2000, 70, false}});
    EXPECT_TRUE(Contains(text, R"(\tab =  \tab $70.00)" "\r\n" "  /  $50.00 Adjusted\r\n (minimum)\r\n"
                                R"( ($11.54 Weekly))" "\r\n" R"(\par)"));
}

TEST(FewerChildrenCounts, ListsOneOrTwoSmallerCounts) {
    EXPECT_EQ(FewerChildrenCounts(0), std::vector<int>{});
    EXPECT_EQ(FewerChildrenCounts(1), std::vector<int>{});
    EXPECT_EQ(FewerChildrenCounts(2), std::vector<int>{1});
    EXPECT_EQ(FewerChildrenCounts(3), (std::vector<int>{2, 1}));
    EXPECT_EQ(FewerChildrenCounts(6), (std::vector<int>{5, 4}));
}

TEST(WorksheetForm2, ListsQualifiedDependentChildren) {
    Form2Fixture f;
    EXPECT_TRUE(Contains(f.Compose(), R"(\pard \tx720\par \tab (No information about Qualified Dependent)"
                                       R"( children given)\par)"));
    f.c.forms.qualifiedDependentChildren = {"Ann" + std::string(20, ' ') + " 03/15/98 Y N N Y",
                                            "Zoë {Lee}" + std::string(14, ' ') + " 11/02/01 N N N Y"};
    const std::string text = f.Compose();
    EXPECT_TRUE(Contains(text, R"(\pard\f0\fs20 \tx4300\tx4500\tx4700\tx4900\tx5020\tab |\tab |\tab |)"
                                R"(\tab Child Born During Marriage?\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\tx3200\tx4200)" "\r\n" R"(\tab Ann\tab 03/15/98\tab  Y N N Y\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Zo\'eb \{Lee\}\tab 11/02/01\tab  N N N Y\par)"));
}

TEST(WorksheetForm2, SwearsInTheRepresentedPartysNameInCapitals) {
    Form2Fixture f;
    f.c.forms.petitionerParty = "NC";
    f.c.forms.representedRole = "Respondent";
    f.c.parent(Party::C).name = "Mary O'Brien {Jr.}";
    f.c.forms.countyWhereFiling = "Black Hawk";
    const std::string text = f.Compose();
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20 STATE OF IOWA, COUNTY OF BLACK HAWK:  ss:\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx720\plain\f0\fs20\tab I, MARY O'BRIEN \{JR.\}, do hereby swear)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx6000\tab (Respondent)\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab The undersigned attorney for the Respondent hereby certifies the foregoing)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx5300\plain\fs20\f0 \tab (Attorney for Respondent)\par\par\par\par)"));
    EXPECT_TRUE(testing::BracesBalanced(text));
}

struct AffiantCase {
    const char* petitioner;
    const char* role;
    const char* affiant;
};

class Form2Affiant : public ::testing::TestWithParam<AffiantCase> {};

TEST_P(Form2Affiant, NamesTheRepresentedParty) {
    Form2Fixture f;
    f.c.forms.petitionerParty = GetParam().petitioner;
    f.c.forms.representedRole = GetParam().role;
    EXPECT_TRUE(Contains(f.Compose(), std::string(R"(\tab I, )") + GetParam().affiant + ", do hereby swear"));
}

INSTANTIATE_TEST_SUITE_P(Roles, Form2Affiant,
                         ::testing::Values(AffiantCase{"NC", "Petitioner", "JOHN SMITH"},
                                           AffiantCase{"C", "Petitioner", "MARY SMITH"},
                                           AffiantCase{"", "Petitioner", "MARY SMITH"},
                                           AffiantCase{"", "Respondent", "JOHN SMITH"},
                                           AffiantCase{"NC", "", "JOHN SMITH"},
                                           AffiantCase{"NC", "Other", ""}));

TEST(WorksheetForm2, EmptyRoleSignsAndCertifiesForThePetitioner) {
    Form2Fixture f;
    f.c.forms.representedRole.clear();
    const std::string text = f.Compose();
    EXPECT_TRUE(Contains(text, R"(\pard \tx6000\tab (Petitioner)\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab The undersigned attorney for the Petitioner hereby certifies the)"));
    EXPECT_TRUE(Contains(text, R"(\tab (Attorney for Petitioner)\par)"));
}

TEST(WorksheetForm2, PrintsEmptyValuesAsNothing) {
    Form2Fixture f;
    f.c.parent(Party::NC).name.clear();
    f.c.forms.docketNumber.clear();
    f.c.forms.worksheetDate.clear();
    const std::string text = f.Compose();
    EXPECT_TRUE(Contains(text, R"(\qc \par)"));
    EXPECT_TRUE(Contains(text, R"(Docket No: \tab Dependents: 2\par)"));
    EXPECT_TRUE(Contains(text, R"(Name: \tab Name: Mary Smith )"));
    EXPECT_TRUE(Contains(text, R"(\tab I, , do hereby swear)"));
}

}  // namespace
}  // namespace qm
