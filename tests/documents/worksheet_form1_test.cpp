/*
 * Checks worksheet Form 1 by composing it from a session whose results are set by hand, then
 * reading the RTF back as paragraphs, either whole or cut into the sections between two headings.
 * Fixture supplies a custodial petitioner and a noncustodial respondent with known figures, and
 * SplitFixture adds split-custody results on top of them. Each test changes a few fields and
 * compares lines, so the expectations show how a value is formatted, where it is placed and when a
 * line is left out. Every helper composes the document again, so changes made to a session before
 * a call are always reflected.
 */
#include "documents/worksheet_form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/session/session.h"
#include "documents/rtf_text.h"
#include "support/document_paragraphs.h"
#include "support/rtf_checks.h"

namespace qm {
namespace {

using testing::BracesBalanced;
using testing::AnyContains;
using testing::HasParagraph;
using testing::HasParagraphsInARow;
using testing::Paragraphs;
using testing::ParagraphsBetween;
using Texts = std::vector<std::string>;

// A case with hand-set results: the custodial parent Jane Doe petitions, the
// noncustodial parent John Roe responds.
Session Fixture() {
    // Only the noncustodial parent has a full tax calculation. The custodial parent has just the
    // figures its section prints.
    Session s;
    CaseRecord& c = s.caseRecord;
    c.parent(Party::NC).name = "John Roe";
    c.parent(Party::C).name = "Jane Doe";
    c.forms.petitionerParty = "C";
    c.forms.representedRole = "Petitioner";
    c.forms.countyWhereFiling = "Polk";
    c.forms.lawyerName = "Ann Counsel";
    c.forms.lawyerPin = "AT0001";
    c.forms.firmName = "Counsel & Partners";
    c.parent(Party::NC).unionDues = "480.00";
    c.parent(Party::NC).priorSpousalSupport = "1000.00";
    c.parent(Party::NC).priorMedicalSupport = "234.50";
    // The dependents count is text and is printed as typed in the deduction line.
    c.parent(Party::NC).qualifiedAdditionalDependents = "2";

    PartyResults& nc = s.results.of(Party::NC);
    nc.guidelineGrossIncome = 36000;
    nc.federalGrossIncome = 36000;
    nc.halfSelfEmploymentTax = 1234.5;
    nc.exemptionCount = 1;
    nc.personalExemptions = 3100;
    nc.federalStandardDeduction = 4850;
    // The figures are chosen to show the masks: 26815.5 prints with a separator and two decimals.
    nc.federalTaxableIncome = 26815.5;
    nc.federalTax = 3567.25;
    nc.federalEic = 0;
    nc.ficaIncome = 30000;
    nc.ficaTax = 2295;
    nc.additionalDependentsDeduction = 1500;
    nc.netAnnualIncome = 27000;
    nc.netMonthlyIncome = 2250;
    PartyResults& cp = s.results.of(Party::C);
    cp.guidelineGrossIncome = 12000;
    cp.exemptionCount = 2;
    // Values with a third decimal show that printed figures round to cents: 1234.567 prints as
    // 1,234.57 and 987.654 as $987.65.
    cp.federalEic = 1234.567;
    cp.netMonthlyIncome = 987.654;
    // The percentage is stored as a fraction; 0.235 prints as 23.5.
    s.results.guidelinePercentage = 0.235;
    s.results.guidelineSupport = 528.75;
    return s;
}

// The document depends only on the session's case record and results.
std::string ComposeForm1(const Session& s) { return ComposeWorksheetForm1({s.caseRecord, s.results}); }

// The paragraphs of the worksheet as the court reads them, and of its sections.
Texts Form1(const Session& s) { return Paragraphs(ComposeForm1(s)); }
Texts Petitioner(const Session& s) { return ParagraphsBetween(ComposeForm1(s), "I.\tNET MONTHLY", "II.\tNET MONTHLY"); }
Texts Respondent(const Session& s) { return ParagraphsBetween(ComposeForm1(s), "II.\tNET MONTHLY", "III.\t"); }
Texts Guideline(const Session& s) { return ParagraphsBetween(ComposeForm1(s), "III.\t", "IV.\t"); }
Texts Visitation(const Session& s) { return ParagraphsBetween(ComposeForm1(s), "IV.\t", "V.\t"); }

TEST(WorksheetForm1, IsOneBalancedDocumentFromTitleToFooter) {
    const std::string rtf = ComposeForm1(Fixture());
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
    EXPECT_TRUE(BracesBalanced(rtf));
    // The document ends with the closing brace, a space and CRLF.
    EXPECT_TRUE(rtf.ends_with("} \r\n"));
    const Texts p = Paragraphs(rtf);
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p.front(), "CHILD SUPPORT GUIDELINES WORKSHEET");
    // The last three paragraphs are a 74-character rule, the footer text and an empty paragraph.
    EXPECT_EQ(Texts(p.end() - 3, p.end()), (Texts{std::string(74, '_'), kFooterText, ""}));
}

TEST(WorksheetForm1, SectionsInOrderWithTheirHeadings) {
    const Texts p = Form1(Fixture());
    const char* headings[] = {
        "I.\tNET MONTHLY INCOME OF PETITIONER, JANE DOE",
        "II.\tNET MONTHLY INCOME OF RESPONDENT, JOHN ROE",
        "III.\tCALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT",
        "IV.\tExtraordinary Visitation Adjustment - None",
        "V.\tSpecial Findings",
    };
    // Each search starts at the previous match, so the headings must appear in this order, not
    // merely somewhere.
    auto at = p.begin();
    for (const char* h : headings) {
        at = std::find(at, p.end(), h);
        ASSERT_NE(at, p.end()) << h;
    }
    EXPECT_TRUE(HasParagraph(p, "B.\tFederal Tax Deduction:"));
    EXPECT_TRUE(HasParagraph(p, "E.\tOther Deductions (annual basis):"));
}

TEST(WorksheetForm1, FiguresGoThroughTheirMasks) {
    const Texts respondent = Respondent(Fixture());
    const char* lines[] = {
        "\tTotal:\t$36,000.00",
        "\t-less 1/2 self-employment (FICA) tax: \t<1,234.50>",
        "\t(self plus 0 dependents):\t<3,100.00>",
        "\tNet taxable income - federal:\t$26,815.50",
        "\tFinal federal tax liability:\t<3,567.25>",
        "\tFederal Earned Income Credit:\t0.00",
        "\tIncome not subject to FICA:  $6,000.00",
        "\t1. Union dues:\t<480.00>",
        "\t6. Court-ordered spousal / medical support obligations:\t<1,234.50>",
        "\t7. Deductions for 2 additional qualified dependents:\t<1,500.00>",
        "Net Annual Income:\t$27,000.00",
        "Average Monthly Income: (Respondent)\t$2,250.00",
        "\tless tax credits\t<0.00>",
        "\tplus school district surtax:\t0.00",
    };
    // Deductions print in angle brackets and totals with a dollar sign. Income not subject to FICA
    // is 36,000.00 - 30,000.00 = 6,000.00. The court-ordered line adds prior spousal and medical
    // support, 1,000.00 + 234.50 = 1,234.50. An exemption count of 1 reads as self plus 0
    // dependents.
    for (const char* line : lines) EXPECT_TRUE(HasParagraph(respondent, line));
    const Texts petitioner = Petitioner(Fixture());
    EXPECT_TRUE(HasParagraph(petitioner, "\tFederal Earned Income Credit:\t1,234.57"));
    // The custodial count of 2 reads as self plus 1 dependents, keeping the plural.
    EXPECT_TRUE(AnyContains(petitioner, "\t(self plus 1 dependents):\t"));
    EXPECT_TRUE(HasParagraph(petitioner, "Average Monthly Income: (Petitioner)\t$987.65"));
}

// The refundable credit of the 2004 law follows the earned income credit,
// in its layout, for the parent who has one.
TEST(WorksheetForm1, AdditionalChildTaxCreditRowOnlyForAParentWhoHasOne) {
    Session s = Fixture();
    // Only the custodial parent gets the credit, so its row appears in that parent's section,
    // directly after the earned income credit.
    s.results.of(Party::C).additionalChildTaxCredit = 1824.5;
    EXPECT_TRUE(HasParagraphsInARow(Petitioner(s), {"\tFederal Earned Income Credit:\t1,234.57",
                                                    "\tAdditional Child Tax Credit:\t1,824.50"}));
    EXPECT_FALSE(AnyContains(Respondent(s), "Additional Child Tax Credit"));
    const std::string rtf = ComposeForm1(s);
    // In the raw RTF the label and the amount each follow a tab control word.
    EXPECT_NE(rtf.find("\\tab Additional Child Tax Credit:\\tab 1,824.50"), std::string::npos);
    // The unchanged fixture has no credit, so no section prints the row.
    EXPECT_FALSE(AnyContains(Form1(Fixture()), "Additional Child Tax Credit"));
}

TEST(WorksheetForm1, ParentsExchangeSectionsWhenTheNoncustodialParentPetitions) {
    Session asCustodial = Fixture();
    Session asNoncustodial = Fixture();
    asNoncustodial.caseRecord.forms.petitionerParty = "NC";
    const std::string c = ComposeForm1(asCustodial);
    const std::string nc = ComposeForm1(asNoncustodial);
    // A section's lines from its sources of income to its net annual income.
    const auto section = [](const std::string& rtf, const char* from, const char* to) {
        Texts p = ParagraphsBetween(rtf, from, to);
        const auto sources = std::find(p.begin(), p.end(), "A.\tSources and Amounts of Annual Income:");
        const auto average = std::find_if(p.begin(), p.end(), [](const std::string& t) {
            return t.starts_with("Average Monthly Income");
        });
        // Cuts from the sources heading to the first Average Monthly Income line. That line is
        // left out because its label names the role.
        return Texts(sources, average);
    };
    // The same parent's lines are identical whichever section holds them.
    EXPECT_EQ(section(c, "I.\tNET", "II.\tNET"), section(nc, "II.\tNET", "III.\t"));
    EXPECT_EQ(section(c, "II.\tNET", "III.\t"), section(nc, "I.\tNET", "II.\tNET"));
    const Texts p = Paragraphs(nc);
    EXPECT_TRUE(HasParagraph(p, "I.\tNET MONTHLY INCOME OF PETITIONER, JOHN ROE"));
    // In the noncustodial-petitioner layout, section II is preceded by the worksheet title and a
    // blank paragraph.
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"CHILD SUPPORT GUIDELINES WORKSHEET", "", "II.\tNET MONTHLY INCOME OF RESPONDENT, JANE DOE"}));
}

// One heading layout: the petitioner code, role, exhibit and docket, and the three consecutive
// paragraphs expected.
struct HeadingCase {
    const char* petitionerParty;
    const char* role;
    const char* exhibit;
    const char* docket;
    // The title, the docket line and the section heading under them.
    Texts expected;
};

class Form1HeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Form1HeadingTest, ExhibitNoteAndDocketLine) {
    const HeadingCase& h = GetParam();
    Session s = Fixture();
    s.caseRecord.forms.petitionerParty = h.petitionerParty;
    s.caseRecord.forms.representedRole = h.role;
    s.caseRecord.forms.exhibitNumber = h.exhibit;
    s.caseRecord.forms.docketNumber = h.docket;
    EXPECT_TRUE(HasParagraphsInARow(Form1(s), h.expected));
}

// The custodial layout puts a tab before the exhibit note and the noncustodial layout eight
// spaces. An empty petitioner code takes the custodial layout, and an empty exhibit leaves the
// title alone. The docket paragraph holds a tab and the number, or is empty.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Form1HeadingTest,
    ::testing::Values(
        HeadingCase{"C", "Petitioner", "7", "",
                    {"CHILD SUPPORT GUIDELINES WORKSHEET\tPetitioner's Exhibit 7", "",
                     "I.\tNET MONTHLY INCOME OF PETITIONER, JANE DOE"}},
        HeadingCase{"", "Respondent", "B", "LACV012345",
                    {"CHILD SUPPORT GUIDELINES WORKSHEET\tRespondent's Exhibit B", "\tLACV012345",
                     "I.\tNET MONTHLY INCOME OF PETITIONER, JANE DOE"}},
        HeadingCase{"C", "Petitioner", "", "",
                    {"CHILD SUPPORT GUIDELINES WORKSHEET", "", "I.\tNET MONTHLY INCOME OF PETITIONER, JANE DOE"}},
        HeadingCase{"NC", "Petitioner", "7", "",
                    {"CHILD SUPPORT GUIDELINES WORKSHEET        Petitioner's Exhibit 7", "",
                     "I.\tNET MONTHLY INCOME OF PETITIONER, JOHN ROE"}},
        HeadingCase{"NC", "Respondent", "12", "LACV9",
                    {"CHILD SUPPORT GUIDELINES WORKSHEET        Respondent's Exhibit 12", "\tLACV9",
                     "I.\tNET MONTHLY INCOME OF PETITIONER, JOHN ROE"}},
        // Section II of the custodial-petitioner layout repeats the docket
        // line but never the exhibit note.
        HeadingCase{"C", "Petitioner", "7", "LACV9",
                    {"CHILD SUPPORT GUIDELINES WORKSHEET", "\tLACV9",
                     "II.\tNET MONTHLY INCOME OF RESPONDENT, JOHN ROE"}}));

TEST(WorksheetForm1, HeadOfHousePrintsAsHeadOfHouseholdInBothTaxParts) {
    Session s = Fixture();
    s.caseRecord.parent(Party::C).filingStatus = "Head of House";
    const Texts petitioner = Petitioner(s);
    const auto filingAs = std::count_if(petitioner.begin(), petitioner.end(), [](const std::string& p) {
        return p.starts_with("\tfiling as: Head of Household\t<");
    });
    // Head of House prints as Head of Household in both the federal and the state tax part, so two
    // lines match.
    EXPECT_EQ(filingAs, 2);  // federal and state
}

TEST(WorksheetForm1, AdditionalFederalCreditAddsTheBeginningLiabilityAndTheCredit) {
    Session s = Fixture();
    // Without an additional federal credit there is no beginning liability row.
    EXPECT_FALSE(AnyContains(Form1(s), "Beginning Federal Tax Liability"));

    s.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount = "1500.00";
    s.results.of(Party::NC).federalTaxBeforeCredits = 5067.25;
    // The beginning liability is the tax before credits, and the credit follows as a deduction:
    // 5,067.25 - 1,500.00 = 3,567.25, the final tax the fixture sets.
    EXPECT_TRUE(HasParagraphsInARow(Respondent(s), {"\tBeginning Federal Tax Liability:\t$5,067.25",
                                                    "\tless tax credits\t<1,500.00>"}));

    // The noncustodial-petitioner layout prints the respondent's credit unseparated.
    s.caseRecord.creditsOf(Party::C).additionalFederalCredit.amount = "1500.00";
    // The noncustodial credit set above is still in place, so both sections now carry a credit.
    s.caseRecord.forms.petitionerParty = "NC";
    EXPECT_TRUE(HasParagraph(Petitioner(s), "\tless tax credits\t<1,500.00>"));
    EXPECT_TRUE(HasParagraph(Respondent(s), "\tless tax credits\t<1500.00>"));
}

TEST(WorksheetForm1, SpousalSupportLineOnlyWhenDeductedFromTaxableIncome) {
    Session s = Fixture();
    EXPECT_FALSE(AnyContains(Form1(s), "-less spousal support"));
    s.results.of(Party::NC).spousalSupportDeduction = 1000;
    // A nonzero deduction prints the line in brackets with a separator.
    EXPECT_TRUE(HasParagraph(Form1(s), "\t-less spousal support: \t<1,000.00>"));
    // Keeping spousal support taxable removes the line, although the deduction is still 1000.
    s.caseRecord.keepSpousalSupportTaxable = true;
    EXPECT_FALSE(AnyContains(Form1(s), "-less spousal support"));
}

TEST(WorksheetForm1, StateCreditAndEmployerLines) {
    Session s = Fixture();
    s.caseRecord.creditsOf(Party::C).additionalStateCredit.amount = "1250.00";
    s.caseRecord.forms.party(Party::C).employers[1].name = "Hy-Vee";
    // 12.345 prints rounded to 12.35.
    s.results.of(Party::C).schoolSurtax = 12.345;
    const Texts petitioner = Petitioner(s);
    EXPECT_TRUE(HasParagraph(petitioner, "\tless tax credits\t<1,250.00>"));
    EXPECT_TRUE(HasParagraph(petitioner, "\tplus school district surtax:\t12.35"));
    // Only the second employer is named, and the empty first employer adds no line.
    EXPECT_TRUE(HasParagraphsInARow(
        petitioner, {"A.\tSources and Amounts of Annual Income:", "\tHy-Vee", "\tTotal:\t$12,000.00"}));
    // Without employers a blank line takes their place.
    EXPECT_TRUE(HasParagraphsInARow(Respondent(s),
                                    {"A.\tSources and Amounts of Annual Income:", "", "\tTotal:\t$36,000.00"}));
}

// One guideline case: the percentage, the support, the weekly flag, and the expected percent and
// weekly texts.
struct GuidelineCase {
    double percentage;
    double support;
    bool weekly;
    const char* percentText;
    const char* weeklyText;  // empty: no weekly line
};

class Form1GuidelineTest : public ::testing::TestWithParam<GuidelineCase> {};

TEST_P(Form1GuidelineTest, PercentageAmountAndWeeklyOption) {
    const GuidelineCase& g = GetParam();
    Session s = Fixture();
    s.results.guidelinePercentage = g.percentage;
    s.results.guidelineSupport = g.support;
    s.caseRecord.showWeeklyAmountOnForm1 = g.weekly;
    const Texts section = Guideline(s);
    EXPECT_TRUE(HasParagraph(section, std::string("\tGuideline percentage\tX ") + g.percentText + "%"));
    // An empty weeklyText means no line containing weekly may appear in the section.
    if (*g.weeklyText) {
        EXPECT_TRUE(HasParagraph(section, std::string("\tGuideline weekly amount of support\t") + g.weeklyText));
    } else {
        EXPECT_FALSE(AnyContains(section, "weekly"));
    }
}

// Weekly is monthly times 12 over 52: 520 * 12 / 52 = 120.00, and 1000 * 12 / 52 = 230.769 prints
// as $230.77. Percentages drop trailing zeros, so 0.20 prints as 20. With the weekly flag off, no
// weekly line appears.
INSTANTIATE_TEST_SUITE_P(Amounts, Form1GuidelineTest,
                         ::testing::Values(GuidelineCase{0.20, 520, true, "20", "$120.00"},
                                           GuidelineCase{0.235, 520, false, "23.5", ""},
                                           GuidelineCase{0.27, 1000, true, "27", "$230.77"},
                                           GuidelineCase{0, 50, false, "0", ""}));

TEST(WorksheetForm1, NormalGuidelineSectionLines) {
    const Texts section = Guideline(Fixture());
    // The fixture sets no childrenForSupport, and the count prints as 1. The custodial income
    // follows a space rather than a tab.
    EXPECT_TRUE(HasParagraphsInARow(section, {"", "A.\tCustodial parent's net monthly income: $987.65",
                                              "\tNoncustodial parent's net monthly income:\t$2,250.00", "",
                                              "B.\tNumber of children for whom support is sought:  1", ""}));
    // The amount is guidelineSupport as set, 528.75.
    EXPECT_TRUE(HasParagraph(section, "C.\tGuideline monthly amount of support\t$528.75"));
}

// One visitation case: the band label, children count, guideline support and weekly flag, then the
// expected rate, reduction, adjusted amount, minimum note and weekly text.
struct VisitationCase {
    const char* band;
    const char* children;
    double support;
    bool weekly;
    const char* rate;
    const char* reduction;
    const char* adjusted;
    bool minimumNote;
    const char* weeklyText;
};

class Form1VisitationTest : public ::testing::TestWithParam<VisitationCase> {};

TEST_P(Form1VisitationTest, AdjustmentRateMinimumAndWeekly) {
    const VisitationCase& v = GetParam();
    Session s = Fixture();
    s.caseRecord.visitationBand = v.band;
    s.caseRecord.childrenForSupport = v.children;
    s.caseRecord.showWeeklyAmountOnForm1 = v.weekly;
    s.results.guidelineSupport = v.support;
    const Texts section = Visitation(s);
    EXPECT_TRUE(HasParagraph(
        section, std::string("B.\t Number of court-ordered visitation overnights with the non-custodial parent: ") +
                     v.band));
    EXPECT_TRUE(HasParagraph(section, std::string("C.\tExtraordinary Visitation Adjustment Percentage:\t") + v.rate));
    EXPECT_TRUE(HasParagraph(section, std::string("D.\tExtraordinary Visitation Adjustment:\t") + v.reduction));
    EXPECT_TRUE(HasParagraph(section, std::string("E.\tGuideline Monthly Amount - Adjusted\t") + v.adjusted));
    // The minimum note and the weekly amount share the paragraph after E.
    std::string closing;
    if (v.minimumNote) closing += "\t* Minimum child support under guidelines";
    if (v.weekly) closing += std::string("\tGuideline Weekly Amount - Adjusted\t") + v.weeklyText;
    // When there is neither a minimum note nor a weekly amount, the paragraph after E is empty.
    EXPECT_TRUE(HasParagraphsInARow(section, {std::string("E.\tGuideline Monthly Amount - Adjusted\t") + v.adjusted,
                                              closing}));
}

// The rate is 25% for 128 to 147, 30% for 148 to 166 and 35% for 167 and more. The reduction is
// support times rate, so 1000 at 25% leaves 750. When the difference falls under the minimum, the
// adjusted amount is raised and the note is printed: 100 - 35 = 65 prints $75.00 for two children,
// and 100 - 30 = 70 prints $100.00 for three. The weekly amount comes from the adjusted amount:
// 100 * 12 / 52 = 23.08, and 520 * 12 / 52 = 120.00.
INSTANTIATE_TEST_SUITE_P(
    Bands, Form1VisitationTest,
    ::testing::Values(
        VisitationCase{"167 and more", "2", 100, false, "35%", "$35.00", "$75.00", true, ""},
        VisitationCase{"128 to 147", "1", 1000, false, "25%", "$250.00", "$750.00", false, ""},
        VisitationCase{"148 to 166", "3", 100, true, "30%", "$30.00", "$100.00", true, "$23.08"},
        VisitationCase{"167 and more", "4", 800, true, "35%", "$280.00", "$520.00", false, "$120.00"}));

TEST(WorksheetForm1, MinimumNoteAndWeeklyAmountShareOneLine) {
    Session s = Fixture();
    s.caseRecord.visitationBand = "167 and more";
    s.caseRecord.childrenForSupport = "2";
    s.caseRecord.showWeeklyAmountOnForm1 = true;
    s.results.guidelineSupport = 100;
    // The minimum of 75.00 gives 75 * 12 / 52 = 17.307, printed as $17.31. It shares a paragraph
    // with the note, directly before section V.
    EXPECT_TRUE(HasParagraphsInARow(
        Form1(s), {"\t* Minimum child support under guidelines\tGuideline Weekly Amount - Adjusted\t$17.31",
                   "V.\tSpecial Findings"}));
}

TEST(WorksheetForm1, NoExtraordinaryVisitationIsOneLine) {
    // Without a band the section is one heading line, followed by a blank and section V.
    EXPECT_TRUE(HasParagraphsInARow(Form1(Fixture()),
                                    {"IV.\tExtraordinary Visitation Adjustment - None", "", "V.\tSpecial Findings"}));
}

// Adds split-custody results to Fixture. withCustodial and withNoncustodial are the children
// counts typed for each household.
Session SplitFixture(const char* withCustodial, const char* withNoncustodial) {
    Session s = Fixture();
    SplitCustody& split = s.caseRecord.split;
    // Mode 2 turns split custody on, and so does mode 1, as an older file stores it.
    split.splitMode = 2;
    split.childrenWithCustodialParent = withCustodial;
    split.childrenWithNoncustodialParent = withNoncustodial;
    split.splitSupportNoncustodial = 400;
    split.splitSupportCustodial = 250;
    split.splitPercentageNoncustodial = 0.2;
    split.splitPercentageCustodial = 0.165;
    split.splitNetSupport = 150;
    split.splitNetSupportText = "$150.00";
    // The noncustodial parent pays, so the owes line names that parent.
    split.splitPayer = "NC";
    return s;
}

TEST(WorksheetForm1, SplitCustodyFormNamesBothHouseholds) {
    const Texts section = Guideline(SplitFixture("1", "2"));
    // The custodial parent petitions, so the petitioner's figures are the custodial ones, 16.5%
    // and $250.00, and the respondent's are 20% and $400.00. The owes line uses
    // splitNetSupportText as stored. A count of one reads child, and a larger count reads
    // children.
    EXPECT_TRUE(HasParagraphsInARow(section, {"A.\tPetitioner's net monthly income:\t$987.65",
                                              "\tRespondent's net monthly income:\t\t$2,250.00",
                                              "B.\tNumber of children for whom support is sought:  (split custody)",
                                              "\tPetitioner has 1 child, Respondent has 2 children", "",
                                              "\tPetitioner's Guideline percentage\tX16.5%",
                                              "\tRespondent's Guideline percentage\t\tX20%", "",
                                              "C.\tPetitioner's Guideline amount of support\t$250.00",
                                              "\tRespondent's Guideline amount of support\t$400.00",
                                              "\tJohn Roe owes $150.00 in monthly child support", ""}));
    // Split custody replaces the single guideline amount line.
    EXPECT_FALSE(AnyContains(section, "Guideline monthly amount"));
}

TEST(WorksheetForm1, SplitCustodyWithOneChildEachAndNoPayer) {
    Session s = SplitFixture("1", "1");
    s.caseRecord.split.splitPayer = "";
    const Texts section = Guideline(s);
    EXPECT_TRUE(HasParagraph(section, "\tPetitioner has 1 child, Respondent has 1 child"));
    // An empty payer leaves out the owes line.
    EXPECT_FALSE(AnyContains(section, " owes "));
}

TEST(WorksheetForm1, SplitCustodyFromAnOlderFileCountsAsOn) {
    Session s = SplitFixture("1", "2");
    s.caseRecord.split.splitMode = 1;
    // Mode 1 also prints the split-custody form.
    EXPECT_TRUE(AnyContains(Form1(s), "(split custody)"));
}

TEST(WorksheetForm1, SpecialFindingsAndStatement) {
    Session s = Fixture();
    FormsInfo& f = s.caseRecord.forms;
    // Findings print as typed, with no number formatting.
    f.party(Party::NC).imputedIncome = "20000";
    f.party(Party::C).estimatedIncome = "about 9,000";
    f.deviations = "None requested";
    f.requestedChildSupport = "$400 per month";
    const Texts p = Form1(s);
    // The date blank and the signature rule share one paragraph, used for both the affiant and the
    // attorney.
    const std::string dateLine = " Date: __________________         __________________________________________";
    // Imputed and estimated income list the respondent before the petitioner, each entry followed
    // by a blank paragraph. The county is upper-cased in the venue line.
    EXPECT_TRUE(HasParagraphsInARow(p, {"A.\tIncome imputed to Respondent:  20000", "",
                                        "\tIncome imputed to Petitioner:  ", "",
                                        "B.\tEstimated income of Respondent:  ", "",
                                        "\tEstimated income of Petitioner:  about 9,000", "",
                                        "C.\tDeviations made from Child Support Guidelines:", "\tNone requested", "",
                                        "D.\tRequested amount of child support:  $400 per month", "",
                                        " STATE OF IOWA, COUNTY OF POLK:   ss:", ""}));
    // The affiant's name is upper-cased in the oath. The attorney line adds the PIN after a comma,
    // and the firm follows the role line.
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"\tI, JANE DOE, do hereby swear or affirm that the foregoing statement is true, complete and correct "
            "as I verily believe from all information available to me at this time.",
            "", "", dateLine, "\t(Petitioner)", "", "",
            "\tThe undersigned attorney for the Petitioner hereby certifies that the foregoing Child Support "
            "Guidelines Worksheets were prepared by me or at my direction in good faith reliance upon information "
            "available to me at this time.",
            "", "", dateLine, "\tAnn Counsel, PIN# AT0001", "\t(Attorney for Petitioner)", "\tCounsel & Partners",
            "", std::string(74, '_'), kFooterText, ""}));
}

TEST(WorksheetForm1, EmptyFindingsPinAndFirmLeaveTheirLinesOut) {
    Session s = Fixture();
    s.caseRecord.forms.lawyerPin = "";
    s.caseRecord.forms.firmName = "";
    const Texts p = Form1(s);
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"C.\tDeviations made from Child Support Guidelines:", "", "D.\tRequested amount of child support:  "}));
    // Without a PIN the name stands alone, and without a firm the blank and the rule follow the
    // role line directly.
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tAnn Counsel", "\t(Attorney for Petitioner)", "", std::string(74, '_')}));
}

struct AffiantCase {
    const char* petitionerParty;
    const char* role;
    const char* affiant;
    const char* printedRole;
};

class Form1AffiantTest : public ::testing::TestWithParam<AffiantCase> {};

TEST_P(Form1AffiantTest, TheRepresentedPartySwears) {
    const AffiantCase& a = GetParam();
    Session s = Fixture();
    s.caseRecord.forms.petitionerParty = a.petitionerParty;
    s.caseRecord.forms.representedRole = a.role;
    const std::string rtf = ComposeForm1(s);
    // ParagraphWith reads the raw RTF, so the whole oath is matched as one paragraph.
    EXPECT_TRUE(testing::ParagraphWith(rtf, "do hereby swear").starts_with(std::string("\tI, ") + a.affiant +
                                                                            ", do hereby swear"));
    const Texts p = Paragraphs(rtf);
    EXPECT_TRUE(HasParagraph(p, std::string("\t(") + a.printedRole + ")"));
    EXPECT_TRUE(HasParagraph(p, std::string("\t(Attorney for ") + a.printedRole + ")"));
}

// The affiant is the petitioner when the role is Petitioner or empty, and the other parent
// otherwise, with an empty code counting as custodial. A role such as Mediator gives an empty
// affiant and is printed as typed.
INSTANTIATE_TEST_SUITE_P(
    Roles, Form1AffiantTest,
    ::testing::Values(AffiantCase{"C", "Petitioner", "JANE DOE", "Petitioner"},
                      AffiantCase{"C", "Respondent", "JOHN ROE", "Respondent"},
                      AffiantCase{"NC", "Petitioner", "JOHN ROE", "Petitioner"},
                      AffiantCase{"", "Respondent", "JOHN ROE", "Respondent"},
                      // An empty role is the petitioner's, on every line alike.
                      AffiantCase{"C", "", "JANE DOE", "Petitioner"},
                      AffiantCase{"C", "Mediator", "", "Mediator"}));

TEST(WorksheetForm1, TypedValuesReadBackAsTypedAndCannotBreakTheDocument) {
    Session s = SplitFixture("1", "1");
    CaseRecord& c = s.caseRecord;
    c.parent(Party::C).name = "O'Brien {Jr.}";
    // The name carries bytes outside ASCII, a backslash control word and a closing brace. All of
    // these must be escaped so that the document stays balanced and ends as usual.
    c.parent(Party::NC).name = "Zo\xC3\xAB \\par}";
    c.forms.deviations = "50% \\ half {see order}";
    c.forms.party(Party::C).employers[0].name = "}}}";
    c.forms.countyWhereFiling = "Dubuque\\";
    const std::string rtf = ComposeForm1(s);
    EXPECT_TRUE(BracesBalanced(rtf));
    EXPECT_TRUE(rtf.ends_with("} \r\n"));
    const Texts p = Paragraphs(rtf);
    // Headings show the name as UpperCase turns it, the control word included. The owes line keeps
    // the name as typed, and the county keeps its trailing backslash before the colon.
    for (const char* typed : {"I.\tNET MONTHLY INCOME OF PETITIONER, O'BRIEN {JR.}",
                              "II.\tNET MONTHLY INCOME OF RESPONDENT, ZO\xC3\x8B \\PAR}",
                              "\tZo\xC3\xAB \\par} owes $150.00 in monthly child support", "\t50% \\ half {see order}",
                              "\t}}}", " STATE OF IOWA, COUNTY OF DUBUQUE\\:   ss:"}) {
        EXPECT_TRUE(HasParagraph(p, typed));
    }
}

}  // namespace
}  // namespace qm
