#include "documents/analysis_composer.h"

#include "support/rtf_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qm {
namespace {

bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

const std::string kRow = "\\pard \\tqr\\tx5000\\tqr\\tx7500";

// A case without anything unusual: one tax dependent with its credit, and
// incomes well away from the tables' cut-offs.
struct AnalysisFixture : ::testing::Test {
    CaseRecord c;
    CalcResults r;
    ScenarioFigures f;

    AnalysisFixture() {
        c.parent(Party::NC).name = "  Alan Reed ";
        c.parent(Party::C).name = "Beth Reed";
        c.parent(Party::NC).taxDependentChildren = "0";
        c.parent(Party::C).taxDependentChildren = "1";
        c.creditsOf(Party::C).additionalFederalCredit.amount = "1000.00";
        c.parent(Party::NC).wageIncome = "40000.00";
        c.parent(Party::C).wageIncome = "25000.00";
        r.of(Party::NC).federalGrossIncome = 40000;
        r.of(Party::NC).exemptionCount = 1;
        r.of(Party::C).exemptionCount = 2;
        r.of(Party::NC).netMonthlyIncome = 2500;
        r.of(Party::C).netMonthlyIncome = 1550;
        r.guidelinePercentage = 0.235;
        r.guidelineSupport = 587.5;
        f.claimSplits = {{{0, 1}, 2450, 1600, 570}, {{1, 0}, 2500, 1550, 587.5}};
        f.alternateYears = {{{0, {0, 1}, {1, 0}}, 570, 587.5}};
    }
    std::string Text() const { return ComposeAnalysis({c, r, {}, f}); }
};

TEST_F(AnalysisFixture, OpeningTablesAndClosing) {
    const std::string t = Text();
    EXPECT_TRUE(t.starts_with(
        "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\fswiss \\fcharset0 \\fprq2 Arial;}}"
        "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
        "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere"
        "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"));
    EXPECT_TRUE(t.ends_with("\\par\r\n\\par\r\n}"));
    EXPECT_TRUE(testing::BracesBalanced(t));
    EXPECT_TRUE(Has(t, kRow + "\\plain\\fs20\\f0 \\tab Noncustodial\\tab Custodial\\par\r\n"));
    EXPECT_TRUE(Has(t, kRow + "\\plain\\fs20\\f0 \\tab Alan Reed\\tab Beth Reed\\par\r\n"));
}

TEST_F(AnalysisFixture, HeadingsInDocumentOrder) {
    const std::string t = Text();
    const char* headings[] = {
        "\\plain\\fs20\\f0\\b TOTAL INCOME\\b0 :\\tab ",
        "\\pard\\plain\\fs20\\f0\\b FEDERAL TAX ANALYSIS\\b0\\par",
        "\\plain\\fs20\\f0\\b IOWA TAX ANALYSIS\\b0\\par",
        "\\plain\\fs20\\f0\\b FICA LIABILITY\\b0\\par",
        "\\plain\\fs20\\f0\\b OTHER DEDUCTIONS\\b0\\par",
        "\\plain\\fs20\\f0\\b SUMMARY\\b0\\par",
        "\\plain\\fs20\\f0\\b EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS\\b0\\par",
        "\\plain\\fs20\\f0\\b EFFECTS OF CLAIMING THE KIDS EVERY OTHER YEAR\\b0\\par\\par",
        "\\plain\\fs20\\f0\\b WARNINGS AND PRECAUTIONS\\b0 \\par"};
    std::size_t at = 0;
    for (const char* h : headings) {
        const std::size_t found = t.find(h, at);
        ASSERT_NE(found, std::string::npos) << h;
        // Each section starts under a rule of 68 underscores.
        if (std::string(h).find("TOTAL INCOME") == std::string::npos) {
            EXPECT_NE(t.rfind(std::string(68, '_') + "\\par", found), std::string::npos) << h;
        }
        at = found;
    }
}

TEST_F(AnalysisFixture, FigureRowsAreTwelveCharacterColumns) {
    const std::string t = Text();
    EXPECT_TRUE(Has(t, kRow + "\\plain\\fs20\\f0 Federal Income\\tab     40000.00\\tab         0.00\\par"));
    EXPECT_TRUE(Has(t, kRow + "\\plain\\fs20\\f0 Personal Exemptions\\tab         1.00\\tab         2.00\\par"));
    EXPECT_TRUE(Has(t, kRow + "Union Dues\\tab         0.00\\tab         0.00\\par"));
    EXPECT_TRUE(Has(t, kRow + "\\plain\\fs20\\f0 Additional Tax Credits\\tab \\tab 1000.00\\par"));
    EXPECT_TRUE(Has(t, kRow + "Net Monthly Income\\b\\tab      2500.00\\tab      1550.00\\b0\\par"));
    EXPECT_TRUE(Has(t, kRow + "Guideline Percentage\\tab        23.50%\\par"));
    EXPECT_TRUE(Has(t, kRow + "Monthly Child Support Amount\\b\\tab       587.50\\b0\\par"));
    EXPECT_TRUE(Has(t, "Filing Status:\\tab Single\\tab Head of House\\par"));
}

TEST_F(AnalysisFixture, TypedValuesCannotBreakTheDocument) {
    c.parent(Party::NC).name = " Al {\\b} ";
    c.parent(Party::C).name = "Zo\xc3\xab";
    c.parent(Party::NC).unionDues = "{x}";
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\tab Al \\{\\\\b\\}\\tab Zo\\'eb\\par"));
    EXPECT_TRUE(Has(t, "Union Dues\\tab       \\{x\\}.00\\tab "));
    EXPECT_TRUE(testing::BracesBalanced(t));
}

TEST_F(AnalysisFixture, ClaimSplitScenarios) {
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\par\r\n\\pard \\tqr\\tx5000\\tqr\\tx7500\r\n"
                       "\\plain\\fs20\\f0 Noncustodial claims 0 and custodial claims 1\\par\r\n"
                       "\\plain\\fs20\\f0 Net Monthly Income\\tab      2450.00\\tab      1600.00\\par\r\n"
                       "\\plain\\fs20\\f0 Monthly Child Support Amount\\tab       570.00\\par\r\n"
                       "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 Actual Monthly Income\\tab      1880.00\\tab      2170.00\\par\\par"));
    EXPECT_TRUE(Has(t, "Noncustodial claims 1 and custodial claims 0\\par"));
    EXPECT_FALSE(Has(t, "This analysis is not provided"));
}

TEST_F(AnalysisFixture, AlternateYearScenario) {
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\b0 Scenario #1 \\par\r\n\\b    1st year\\b0\\par\r\n"
                       "      Noncustodial claims 0 and custodial claims 1   \r\n"
                       "Child support amount: 570.00\\par\r\n\\b    2nd year\\b0\\par\r\n"
                       "      Noncustodial claims 1 and custodial claims 0   \r\n"
                       "Child support amount: 587.50\\par\r\n"
                       "\\b    Average \\b0 Child Support Amount: \\b$578.75\\par\\par"));
    EXPECT_FALSE(Has(t, "Scenario #2"));
}

struct DeclineText {
    ClaimAnalysisDecline decline;
    const char* line;
};

class AnalysisDeclineTextTest : public AnalysisFixture,
                                public ::testing::WithParamInterface<DeclineText> {};

TEST_P(AnalysisDeclineTextTest, OneLineInsteadOfTheSplits) {
    f.decline = GetParam().decline;
    f.claimSplits.clear();
    const std::string t = Text();
    EXPECT_TRUE(Has(t, std::string("\\plain\\fs20\\f0   ") + GetParam().line + "\\par"));
    EXPECT_FALSE(Has(t, "Actual Monthly Income"));
    EXPECT_TRUE(Has(t, "Scenario #1"));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, AnalysisDeclineTextTest,
    ::testing::Values(
        DeclineText{ClaimAnalysisDecline::SplitCustody,
                    "This analysis is not provided for split custody."},
        DeclineText{ClaimAnalysisDecline::ExtraordinaryVisitation,
                    "This analysis is not provided with extraordinary visitation."},
        DeclineText{ClaimAnalysisDecline::FrozenTaxCredits,
                    "This analysis is not provided when the tax credits cannot be updated."},
        DeclineText{ClaimAnalysisDecline::TaxOverrides,
                    "This analysis is not provided when tax overrides are used."}));

TEST_F(AnalysisFixture, OverrideNotesFollowTheirRowsOnly) {
    c.overridesOf(Party::C).stateTaxOverride = "0.00";
    c.overridesOf(Party::NC).federalStandardDeductionOverride = "4850.00";
    std::string t = Text();
    const auto ending = t.find("Ending Iowa Tax Liability\\tab ");
    ASSERT_NE(ending, std::string::npos);
    const auto note = t.find(" ** Custodial state tax override");
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(t.find("\\par", ending) + 6, note);  // right after the row and its CR LF
    EXPECT_EQ(t.substr(note + 32, 68), std::string(68, '_'));
    EXPECT_FALSE(Has(t, "Noncustodial state tax override"));
    EXPECT_FALSE(Has(t, "FICA override"));
    EXPECT_TRUE(Has(t, "\\plain\\fs20\\f0 ** Noncustodial Federal Standard Deduction Override\\par"));
    EXPECT_FALSE(Has(t, "Custodial Federal Standard Deduction Override"));

    c = CaseRecord{};
    t = Text();
    EXPECT_FALSE(Has(t, "Override"));
    EXPECT_FALSE(Has(t, "override"));
    EXPECT_FALSE(Has(t, "Self-employment income is reduced"));
}

TEST_F(AnalysisFixture, SelfEmploymentNote) {
    c.parent(Party::C).selfEmploymentIncome = "0.00";
    EXPECT_TRUE(Has(Text(), "\\par * Self-employment income is reduced (multiplied by .9235) "
                            "before the 15.3% is determined. \\par "));
}

TEST_F(AnalysisFixture, MinimumSupportNotes) {
    r.minimumSupportApplied = 1;
    r.guidelinePercentage = 0;
    r.guidelineSupport = 50;
    r.of(Party::NC).netMonthlyIncome = 480.5;
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\plain\\fs20\\f0 ** Minimum Child Support under Guidelines\\par"));
    EXPECT_TRUE(Has(t, "\\plain\\fs20\\f0 ** Otherwise, 0% of $480.50 would be $0.00"));
}

TEST_F(AnalysisFixture, BeyondGuidelinesNote) {
    r.beyondGuidelines = 1;
    r.guidelinePercentage = 0.2;
    r.guidelineSupport = 1200;
    r.of(Party::NC).netMonthlyIncome = 7000;
    EXPECT_TRUE(Has(Text(), "\\plain\\fs20\\f0 ** Otherwise, 20% of $7,000.00 would be $1,400.00"));
}

TEST_F(AnalysisFixture, ExtraordinaryVisitationBlock) {
    c.visitationBand = "148 to 166";
    c.childrenForSupport = "2";
    r.guidelineSupport = 100;
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\pard\r\n\\b Extraordinary visition\\b0\\par\r\n"
                       "\\pard \\tqr\\tx5000\\plain\\fs20\\f0 Extraordinary visitation days:\\tab 148 to 166\\par\r\n"
                       "\\plain\\fs20\\f0 Extraordinary visitation percentage:\\tab 30%\\par\r\n"
                       "\\plain\\fs20\\f0 Child support after adjustment:\\tab $75.00\\par\r\n"
                       "\\plain\\fs20\\f0 * Minimum support under guidelines\\par"));
    r.guidelineSupport = 1000;
    const std::string above = Text();
    EXPECT_TRUE(Has(above, "after adjustment:\\tab $700.00\\par"));
    EXPECT_FALSE(Has(above, "* Minimum support under guidelines"));
    c.visitationBand = "0 to 127";
    EXPECT_FALSE(Has(Text(), "Extraordinary visition"));
}

TEST_F(AnalysisFixture, SplitCustodyBlockByRole) {
    c.split.splitMode = 2;
    c.forms.petitionerParty = "";  // counts as the custodial parent
    c.split.childrenWithCustodialParent = "3";
    c.split.childrenWithNoncustodialParent = "1";
    c.split.splitPercentageCustodial = 0.235;
    c.split.splitPercentageNoncustodial = 0.2;
    c.split.splitSupportCustodial = 364.25;
    c.split.splitSupportNoncustodial = 500;
    c.split.splitPayer = "NC";
    c.split.splitNetSupportText = "$135.75";
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\b This is a split custody situation\\b0 \\par\r\n\\pard \\tqr\\tx5000\r\n"
                       "Petitioner's net monthly income:\\tab $1,550.00\\par\r\n"
                       "Respondent's net monthly income:\\tab $2,500.00\\par\r\n"
                       "Petitioner has 3 children\\par\r\nRespondent has 1 child\\par\r\n"
                       "Petitioner's Guideline percentage\\tab X23.5%\\par\r\n"
                       "Respondent's Guideline percentage\\tab X20%\\par\r\n"
                       "Petitioner's Guideline amount of support\\tab $364.25\\par\r\n"
                       "Respondent's Guideline amount of support\\tab $500.00\\par\r\n"
                       "  Alan Reed  owes $135.75 in monthly child support\\par"));
    EXPECT_FALSE(Has(t, "Guideline Percentage\\tab"));
    EXPECT_TRUE(c.forms.petitionerParty.empty());
}

// Warnings: each case changes the quiet fixture and names the lines that must
// (and must not) appear.
struct WarningCase {
    const char* name;
    std::function<void(CaseRecord&, CalcResults&)> change;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

const char* const kNothingUnusual = "\\plain\\fs20\\f0 No unusual information was found.\\par";
const char* const kW1 = "Neither parent has claimed a child as a tax dependent\\par";
const char* const kS1 = " * A 3% or less increase in Noncustodial income could change child support\\par\\par";
const char* const kS2 = " * A 3% or less decrease in Noncustodial income could change child support\\par\\par";
const char* const kS3 = " * A 1% or less increase in Custodial income could change child support\\par\\par";
const char* const kS4 = " * A 1% or less decrease in Custodial income could change child support\\par";
const char* const kBothNear =
    " * Both net monthly incomes are near percentage cutoffs points in the tables.\\par  * Child "
    "support could change significantly if either of these income levels change\\par";
const char* const kJ1 =
    "* Noncustodial filing status joint and includes spouse as exemption (calculation override)\\par";
const char* const kJ2 =
    "* Custodial filing status joint and includes spouse as exemption (calculation override)\\par";

class AnalysisWarningTest : public AnalysisFixture,
                            public ::testing::WithParamInterface<WarningCase> {};

TEST_P(AnalysisWarningTest, LinesWhenTheirConditionsHold) {
    GetParam().change(c, r);
    const std::string t = Text();
    const std::string warnings = t.substr(t.find("WARNINGS AND PRECAUTIONS"));
    for (const std::string& line : GetParam().present) EXPECT_TRUE(Has(warnings, line)) << line;
    for (const std::string& line : GetParam().absent) EXPECT_FALSE(Has(warnings, line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisWarningTest,
    ::testing::Values(
        WarningCase{"quiet", [](CaseRecord&, CalcResults&) {}, {kNothingUnusual},
                    {kW1, "Child Care", "\\plain\\fs20\\f0 - ", " * A ", kJ1, kJ2}},
        WarningCase{"onlyW1",
                    [](CaseRecord& c, CalcResults&) { c.parent(Party::C).taxDependentChildren = "0"; },
                    {kW1},
                    {kNothingUnusual, "Custodial tax dependent but no additional"}},
        WarningCase{"noncustodialChildCare",
                    [](CaseRecord& c, CalcResults&) {
                        c.parent(Party::NC).childCareExpense = "1200.00";
                    },
                    {"The Noncustodial parent has claimed Child Care Expenses...\\par\r\n"
                     "\\plain\\fs20\\f0   ...this is extremely unusual and not within the Guidelines.\\par",
                     "\\plain\\fs20\\f0 - Noncustodial claimed Child Care Expense for no children\\par"},
                    {kNothingUnusual}},
        WarningCase{"noncustodialChildCareWithChildren",
                    [](CaseRecord& c, CalcResults&) {
                        c.parent(Party::NC).childCareExpense = "1200.00";
                        c.parent(Party::NC).childrenInChildCare = "1";
                    },
                    {"The Noncustodial parent has claimed Child Care Expenses..."},
                    {"for no children"}},
        WarningCase{"custodialChildCareWithoutChildrenOrEarnings",
                    [](CaseRecord& c, CalcResults&) {
                        c.parent(Party::C).childCareExpense = "0.00";
                        c.parent(Party::C).wageIncome = "";
                    },
                    {"\\plain\\fs20\\f0 - Custodial parent shows Child Care Expense but for no children.\\par",
                     "\\plain\\fs20\\f0 - Note that only earned income is used to calculate child care tax credits\\par"},
                    {"The Noncustodial parent has claimed", kNothingUnusual}},
        WarningCase{"custodialChildCareInOrder",
                    [](CaseRecord& c, CalcResults&) {
                        c.parent(Party::C).childCareExpense = "3000.00";
                        c.parent(Party::C).childrenInChildCare = "2";
                    },
                    {kNothingUnusual},
                    {"Child Care Expense", "only earned income"}},
        WarningCase{"dependentsWithoutCredit",
                    [](CaseRecord& c, CalcResults&) {
                        c.parent(Party::NC).taxDependentChildren = "2";
                        c.creditsOf(Party::C).additionalFederalCredit.amount = "0.00";
                    },
                    {"\\plain\\fs20\\f0 - Noncustodial tax dependent but no additional child tax credit\\par",
                     "\\plain\\fs20\\f0 - Custodial tax dependent but no additional child tax credit\\par"},
                    {kW1}},
        WarningCase{"s1At590",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::NC).netMonthlyIncome = 590; },
                    {kS1}, {kS2, kNothingUnusual, kBothNear}},
        WarningCase{"exactly600",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::NC).netMonthlyIncome = 600; },
                    {kNothingUnusual}, {" * A 3%"}},
        WarningCase{"s2Above3000",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::NC).netMonthlyIncome = 3050; },
                    {kS2}, {kS1}},
        WarningCase{"bothNear",
                    [](CaseRecord&, CalcResults& r) {
                        r.of(Party::NC).netMonthlyIncome = 1990;
                        r.of(Party::C).netMonthlyIncome = 1505;
                    },
                    {kS1, kS4, kBothNear}, {kS3, kNothingUnusual}},
        WarningCase{"s3BelowHundred",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::C).netMonthlyIncome = 1495; },
                    {kS3}, {kS4, kBothNear}},
        WarningCase{"spouseOverride",
                    [](CaseRecord& c, CalcResults&) {
                        c.parent(Party::NC).filingStatus = "Joint";
                        c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                        c.parent(Party::C).filingStatus = "1/2 Joint Status";
                        c.overridesOf(Party::C).includeSpouseExemptionWhenJoint = true;
                    },
                    {std::string(kJ1) + kJ2 + "\\par"}, {kNothingUnusual}},
        WarningCase{"spouseOptionWithoutJoint",
                    [](CaseRecord& c, CalcResults&) {
                        c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                    },
                    {kNothingUnusual}, {kJ1}},
        WarningCase{"splitCustodyHasNoSensitivity",
                    [](CaseRecord& c, CalcResults& r) {
                        c.split.splitMode = 2;
                        r.of(Party::NC).netMonthlyIncome = 590;
                        c.parent(Party::NC).filingStatus = "Joint";
                        c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                    },
                    {kNothingUnusual}, {kS1, kJ1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
