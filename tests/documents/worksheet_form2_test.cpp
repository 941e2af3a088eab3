/*
 * Checks the RTF text that ComposeWorksheetForm2 builds from a case record, calculation results
 * and a list of smaller-child-count rows. A shared fixture fills in a two-child case. Each test
 * changes a few fields, then reads the output either as raw RTF or as the paragraph texts that
 * Paragraphs splits out. Parameterized suites cover the exhibit note, the ending of the guideline
 * equation, the visitation bands and whose name the affidavit is sworn in. Most expected figures
 * are yearly inputs divided by twelve, or monthly amounts times twelve over fifty-two.
 */
#include "documents/worksheet_form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/document_paragraphs.h"
#include "support/rtf_checks.h"

namespace qm {
namespace {

using testing::AnyContains;
using testing::BracesBalanced;
using testing::HasParagraph;
using testing::HasParagraphsInARow;
using testing::Paragraphs;
using Texts = std::vector<std::string>;

// A two-child case with round figures: the noncustodial parent earns 36,000
// a year and nets 2,000 a month; 25% gives 500.00.
struct Form2Fixture {
    // Case inputs: names, child count and form fields. Tests overwrite single fields before
    // composing.
    CaseRecord c;
    // Results are set by hand rather than computed, so every printed figure traces back to a value
    // set in this fixture.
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
        // Yearly figures for the noncustodial parent become monthly rows: 36000 / 12 = 3,000.00
        // gross, 2400 / 12 = 200.00 federal tax, 2754 / 12 = 229.50 social security.
        PartyResults& nc = r.of(Party::NC);
        nc.guidelineGrossIncome = 36000;
        nc.federalTax = 2400;
        nc.stateTax = 1200;
        nc.ficaTax = 2754;
        nc.federalEic = 0;
        nc.netMonthlyIncome = 2000;
        nc.additionalDependentsDeduction = 0;
        // Custodial yearly figures likewise: 24000 / 12 = 2,000.00 gross, 1200 / 12 = +100.00
        // earned income credit, 1800 / 12 = 150.00 child care, 1278 / 12 = 106.50 dependents
        // deduction. Net monthly income is printed as given, 1,750.50.
        PartyResults& cp = r.of(Party::C);
        cp.guidelineGrossIncome = 24000;
        cp.federalEic = 1200;
        cp.netChildCareExpense = 1800;
        cp.additionalDependentsDeduction = 1278;
        cp.netMonthlyIncome = 1750.5;
        // 25% of the 2,000.00 net matches the 500 support, and both zero flags keep " (minimum)"
        // off the equation.
        r.guidelinePercentage = 0.25;
        r.guidelineSupport = 500;
        r.minimumSupportApplied = 0;
        r.beyondGuidelines = 0;
    }

    // An empty row list means section VIII prints "None".
    std::string Compose(const std::vector<SupportAtCount>& rows = {}) const {
        return ComposeWorksheetForm2({c, r, rows});
    }
    // The worksheet as the court reads it.
    Texts Read(const std::vector<SupportAtCount>& rows = {}) const { return Paragraphs(Compose(rows)); }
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
    // Only the prefix is compared, so later content does not matter here. Any change to these
    // header bytes, including the CRLF between the title and the date, fails the test.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(WorksheetForm2, EndsWithFooterAndClosingBraceAndKeepsBracesBalanced) {
    const std::string text = Form2Fixture().Compose();
    EXPECT_TRUE(BracesBalanced(text));
    // A closing brace as the very last character means nothing follows the document group.
    EXPECT_EQ(text.back(), '}');
    const Texts p = Paragraphs(text);
    ASSERT_GE(p.size(), 2u);
    // The paragraph before the footer line is a rule of 66 underscores.
    EXPECT_EQ(p[p.size() - 2], std::string(66, '_'));
    EXPECT_EQ(p.back(), "Prepared with Quillmark 2004 - Quillmark Legal Software - (515) 555-0142");
}

// One case: exhibit number, represented role, and the text expected after the title in the first
// paragraph.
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
    // The note is appended to the first paragraph, after four spaces.
    EXPECT_EQ(f.Read().front(), std::string("CHILD SUPPORT GUIDELINES WORKSHEET") + GetParam().note);
}

// An empty exhibit number, or a role other than Petitioner, Respondent or empty, yields no note at
// all.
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
    // Yearly union dues of 120.00 print as 10.00 a month.
    f.c.parent(Party::NC).unionDues = "120.00";
    f.c.parent(Party::C).priorChildSupport = "600.00";
    f.c.parent(Party::C).priorSpousalSupport = "1200.00";
    // Only the noncustodial parent's two method flags are set, so only that column shows (X).
    f.c.forms.party(Party::NC).incomeFromFinancialStatement = 1;
    f.c.forms.party(Party::NC).incomeFromOtherSources = 1;
    const Texts p = f.Read();
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"Noncustodial Parent Income:\t$36,000.00\tCustodial Parent Income:\t$24,000.00", "",
            "Name: John Smith\tName: Mary Smith " + std::string(80, '_'),
            "Method(s) Used to Determine Income\tMethod(s) Used to Determine Income",
            "(X)  Parent's Financial Statement\t( )  Parent's Financial Statement",
            "(X)  Other Sources (Net)\t( )  Other Sources (Net)", "",
            "Total Gross Monthly Income:\t$3,000.00\tTotal Gross Monthly Income:\t$2,000.00", ""}));
    // Each deduction row is followed by a blank line.
    const char* rows[] = {
        " Federal Income Tax:\t200.00\tFederal Income Tax:\t0.00",
        " Social Security:\t229.50\tSocial Security:\t0.00",
        " Union Dues:\t10.00\tUnion Dues:\t0.00",
        " Obligation (if paid):\t0.00\tObligation (if paid):\t150.00",
        "\tappropriate inc. tax credit):\t150.00",
        "\tDependents Deduction:\t106.50",
        " Earned Income Credit:\t+0.00\tEarned Income Credit:\t+100.00",
        " Total Net Monthly Income:\t$2,000.00\tTotal Net Monthly Income:\t$1,750.50",
    };
    // Rows that begin with a tab are a label's second line and carry a single figure.
    for (const char* row : rows) EXPECT_TRUE(HasParagraphsInARow(p, {row, ""}));
}

TEST(WorksheetForm2, AdditionalChildTaxCreditRowFollowsTheEarnedIncomeCreditWhenEitherHasOne) {
    Form2Fixture f;
    // With both parents' additional child tax credit at zero, the row is left out entirely.
    EXPECT_FALSE(AnyContains(f.Read(), "Additional Child Tax Credit"));
    // 1200 a year prints as +100.00. The other parent's column still shows +0.00 once either
    // parent has the credit.
    f.r.of(Party::C).additionalChildTaxCredit = 1200;
    EXPECT_TRUE(HasParagraphsInARow(f.Read(), {" Earned Income Credit:\t+0.00\tEarned Income Credit:\t+100.00", "",
                                               " Additional Child Tax Credit:\t+0.00\tAdditional Child Tax Credit:\t+100.00",
                                               "", " Total Net Monthly Income:\t$2,000.00\tTotal Net Monthly Income:\t$1,750.50"}));
}

TEST(WorksheetForm2, PrintsSectionsOneToThreeAndThePageBreak) {
    const std::string text = Form2Fixture().Compose();
    EXPECT_TRUE(HasParagraphsInARow(
        Paragraphs(text), {" I.\tNoncustodial Parent's Total Net Monthly Income:\t$2,000.00",
                           "\tCustodial Parent's Total Net Monthly Income:\t$1,750.50",
                           " II.\tNumber of Children for Whom Support is Sought: 2",
                           " III.\tGuidelines Percentage/Specified Dollar Amount:\t$500.00",
                           "CHILD SUPPORT GUIDELINES WORKSHEET (continued)", ""}));
    // The continued heading starts a new page.
    EXPECT_TRUE(testing::Contains(
        text, "\\page\r\n\\plain\\f0\\fs20 \\qc CHILD SUPPORT GUIDELINES WORKSHEET (continued)"));
}

struct EquationCase {
    double minimum;
    double beyond;
    bool weekly;
    const char* ending;
    // The expected ending is appended to the equation paragraph.
    const char* next;  // the paragraph after the equation
};

class Form2Equation : public ::testing::TestWithParam<EquationCase> {};

TEST_P(Form2Equation, PrintsTheGuidelineEquation) {
    Form2Fixture f;
    f.r.minimumSupportApplied = GetParam().minimum;
    f.r.beyondGuidelines = GetParam().beyond;
    // The weekly flag belongs to the case record, not the results.
    f.c.showWeeklyAmountOnForm1 = GetParam().weekly;
    EXPECT_TRUE(HasParagraphsInARow(
        f.Read(), {std::string("IV.\t 25%\tX\t$2,000.00\t=\t$500.00") + GetParam().ending, GetParam().next}));
}

// A nonzero minimum or beyond-guidelines value adds " (minimum)". The weekly flag adds 500 × 12 /
// 52 = 115.38 and puts a blank paragraph in place of the label row.
INSTANTIATE_TEST_SUITE_P(
    Variants, Form2Equation,
    ::testing::Values(EquationCase{0, 0, false, "", "\tPercentage\tNoncustodial Parent's\tGuideline Amount"},
                      EquationCase{1, 0, false, " (minimum)", "\tPercentage\tNoncustodial Parent's\tGuideline Amount"},
                      EquationCase{0, 1, false, " (minimum)", "\tPercentage\tNoncustodial Parent's\tGuideline Amount"},
                      EquationCase{0, 0, true, " per month or $115.38 per week", ""}));

TEST(WorksheetForm2, PrintsAFractionalPercentageAsAPlainNumber) {
    Form2Fixture f;
    f.r.guidelinePercentage = 0.235;
    // 0.235 prints as 23.5%, while 0.25 elsewhere prints as 25% with no decimals.
    EXPECT_TRUE(AnyContains(f.Read(), "IV.\t 23.5%\tX"));
}

struct VisitationCase {
    const char* band;
    double minimumApplied;
    double support;
    bool weekly;
    // These must appear consecutively. Every entry in absent must be missing from every paragraph.
    std::vector<std::string> rows;  // in a row, from the section's title
    std::vector<std::string> absent;
};

class Form2Visitation : public ::testing::TestWithParam<VisitationCase> {};

TEST_P(Form2Visitation, PrintsTheAdjustmentOrNone) {
    Form2Fixture f;
    // With one child, the last case's floor is the one-child minimum of 50.
    f.c.childrenForSupport = "1";
    f.c.visitationBand = GetParam().band;
    f.r.minimumSupportApplied = GetParam().minimumApplied;
    f.r.guidelineSupport = GetParam().support;
    f.c.showWeeklyAmountOnForm1 = GetParam().weekly;
    const Texts p = f.Read();
    EXPECT_TRUE(HasParagraphsInARow(p, GetParam().rows));
    for (const std::string& piece : GetParam().absent) EXPECT_FALSE(AnyContains(p, piece)) << piece;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, Form2Visitation,
    ::testing::Values(
        VisitationCase{"0 to 127", 0, 500, false, {"V.\tExtraordinary Visitation Adjustment - None", ""}, {"\tA."}},
        // Minimum support applied: no adjustment whatever the band.
        VisitationCase{"167 and more", 1, 50, false, {"V.\tExtraordinary Visitation Adjustment - None", ""}, {"\tA."}},
        VisitationCase{"148 to 166",
                       0,
                       500,
                       true,
                       {"V.\tExtraordinary Visitation Adjustment", "",
                        "\tA.\tGuideline amount of child support\t$500.00",
                        "\tB.\tNumber of court-ordered visitation overnights",
                        "\twith the non-custodial parent:\t148 to 166",
                        "\tC.\tExtraordinary Visitation Adjustment Percentage:\t30%",
                        "\tD.\tExtraordinary Visitation Adjustment\t$150.00",
                        "\tE.\tGuideline Monthly Amount - Adjusted\t$350.00",
                        "\tGuideline Weekly Amount - Adjusted\t$80.77"},
                       {"(Minimum)"}},
        // 60 less 35% is 39, raised to the one-child minimum of 50.
        VisitationCase{"167 and more",
                       0,
                       60,
                       false,
                       {"\tC.\tExtraordinary Visitation Adjustment Percentage:\t35%",
                        "\tD.\tExtraordinary Visitation Adjustment\t$21.00",
                        "\tE.\tGuideline Monthly Amount - Adjusted\t$50.00", " (Minimum)"},
                       {"Weekly Amount"}}));

TEST(WorksheetForm2, PrintsDeviationsAndRecommendedSupportAsTyped) {
    Form2Fixture f;
    f.c.forms.deviations = "None {requested}";
    f.c.forms.requestedChildSupport = "$450 \\ month";
    const std::string text = f.Compose();
    // Braces and a backslash come back as typed while the braces stay balanced, so the composer
    // escapes them in the RTF.
    EXPECT_TRUE(HasParagraphsInARow(Paragraphs(text), {"VI.\tDeviations: None {requested}", "",
                                                       "VII.\tRecommended Amount of Support: $450 \\ month", ""}));
    EXPECT_TRUE(BracesBalanced(text));
}

TEST(WorksheetForm2, SaysNoneWithoutFewerChildren) {
    // An explicitly empty row list gives the same "None" as the default.
    EXPECT_TRUE(HasParagraphsInARow(Form2Fixture().Read({}),
                                    {"VIII.\tChanges in Support Obligation as Number of Children Entitled",
                                     "\tto Support Changes (Based on present income guidelines):", "", "\tNone"}));
}

TEST(WorksheetForm2, PrintsOneRowPerSmallerCount) {
    Form2Fixture f;
    f.c.childrenForSupport = "3";
    // Each SupportAtCount lists a child count, a percentage, the net income, the support and a
    // flag. The rows print in the order given.
    const Texts p = f.Read({{2, 0.25, 2000, 500, false}, {1, 0.17, 2000, 340, false}});
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"\tNumber of children:  2\t Guideline Percentage:  25%", "", "\t25%\tX\t$2,000.00\t=  \t$500.00",
            "\tPercentage\tNoncustodial Parent's\tGuideline Amount", "\t\tNet Monthly Income\tof Child Support", "",
            "\tNumber of children:  1\tGuideline Percentage:  17%", "", "\t17%\tX\t$2,000.00\t=  \t$340.00",
            "\tPercentage\tNoncustodial Parent's\tGuideline Amount", "\tNet Monthly Income\tof Child Support"}));
    // Any rows at all replace the "None" paragraph.
    EXPECT_FALSE(HasParagraph(p, "\tNone"));
}

TEST(WorksheetForm2, AdjustsFewerChildrenRowsForVisitation) {
    Form2Fixture f;
    f.c.childrenForSupport = "2";
    f.c.visitationBand = "167 and more";
    f.c.showWeeklyAmountOnForm1 = true;
    // 70 less 35% is 45.50, raised to the one-child minimum of 50.
    EXPECT_TRUE(HasParagraph(f.Read({{1, 0.035, 2000, 70, false}}),
                             "\t3.5%\tX\t$2,000.00\t=  \t$70.00  /  $50.00 Adjusted (minimum) ($11.54 Weekly)"));
}

// Lists at most two counts below n, largest first, never reaching zero. Counts of 0 or 1 give an
// empty list.
TEST(FewerChildrenCounts, ListsOneOrTwoSmallerCounts) {
    EXPECT_EQ(FewerChildrenCounts(0), std::vector<int>{});
    EXPECT_EQ(FewerChildrenCounts(1), std::vector<int>{});
    EXPECT_EQ(FewerChildrenCounts(2), std::vector<int>{1});
    EXPECT_EQ(FewerChildrenCounts(3), (std::vector<int>{2, 1}));
    EXPECT_EQ(FewerChildrenCounts(6), (std::vector<int>{5, 4}));
}

TEST(WorksheetForm2, ListsQualifiedDependentChildren) {
    Form2Fixture f;
    // With no children listed, a single placeholder paragraph stands in for the table.
    EXPECT_TRUE(HasParagraph(f.Read(), "\t(No information about Qualified Dependent children given)"));
    // Each entry is a name padded with spaces, then a date and four flags. The output drops the
    // padding and splits the entry into tab columns. The flags keep their leading space, and
    // non-ASCII letters and braces pass through.
    f.c.forms.qualifiedDependentChildren = {"Ann" + std::string(20, ' ') + " 03/15/98 Y N N Y",
                                            "Zoë {Lee}" + std::string(14, ' ') + " 11/02/01 N N N Y"};
    EXPECT_TRUE(HasParagraphsInARow(f.Read(), {"\t|\t|\t|\tChild Born During Marriage?", "\t|\t|\t|\t|",
                                               "\tAnn\t03/15/98\t Y N N Y", "\tZoë {Lee}\t11/02/01\t N N N Y"}));
}

TEST(WorksheetForm2, SwearsInTheRepresentedPartysNameInCapitals) {
    Form2Fixture f;
    // The noncustodial parent is petitioner but the Respondent is represented, so the affiant is
    // the custodial parent.
    f.c.forms.petitionerParty = "NC";
    f.c.forms.representedRole = "Respondent";
    f.c.parent(Party::C).name = "Mary O'Brien {Jr.}";
    f.c.forms.countyWhereFiling = "Black Hawk";
    const std::string text = f.Compose();
    const Texts p = Paragraphs(text);
    // The county is upper-cased like the affiant's name, braces and apostrophe included.
    EXPECT_TRUE(HasParagraphsInARow(p, {"STATE OF IOWA, COUNTY OF BLACK HAWK:  ss:", ""}));
    EXPECT_TRUE(
        testing::ParagraphWith(text, "do hereby swear").starts_with("\tI, MARY O'BRIEN {JR.}, do hereby swear"));
    EXPECT_TRUE(HasParagraph(p, "\t(Respondent)"));
    EXPECT_TRUE(AnyContains(p, "\tThe undersigned attorney for the Respondent hereby certifies the foregoing"));
    // Three blank paragraphs follow the attorney's signature label.
    EXPECT_TRUE(HasParagraphsInARow(p, {"\t(Attorney for Respondent)", "", "", ""}));
    EXPECT_TRUE(BracesBalanced(text));
}

struct AffiantCase {
    const char* petitioner;
    const char* role;
    // The expected upper-cased name in the oath, or empty when no party matches.
    const char* affiant;
};

class Form2Affiant : public ::testing::TestWithParam<AffiantCase> {};

TEST_P(Form2Affiant, NamesTheRepresentedParty) {
    Form2Fixture f;
    f.c.forms.petitionerParty = GetParam().petitioner;
    f.c.forms.representedRole = GetParam().role;
    EXPECT_TRUE(testing::ParagraphWith(f.Compose(), "do hereby swear")
                    .starts_with(std::string("\tI, ") + GetParam().affiant + ", do hereby swear"));
}

// An empty petitioner party is taken as the custodial parent, an empty role as Petitioner, and an
// unknown role leaves the name empty.
INSTANTIATE_TEST_SUITE_P(Roles, Form2Affiant,
                         ::testing::Values(AffiantCase{"NC", "Petitioner", "JOHN SMITH"},
                                           AffiantCase{"C", "Petitioner", "MARY SMITH"},
                                           AffiantCase{"", "Petitioner", "MARY SMITH"},
                                           AffiantCase{"", "Respondent", "JOHN SMITH"},
                                           AffiantCase{"NC", "", "JOHN SMITH"},
                                           AffiantCase{"NC", "Other", ""}));

TEST(WorksheetForm2, EmptyRoleSignsAndCertifiesForThePetitioner) {
    Form2Fixture f;
    // Clearing the role must give the same wording as "Petitioner" in the signature and
    // certification.
    f.c.forms.representedRole.clear();
    const Texts p = f.Read();
    EXPECT_TRUE(HasParagraph(p, "\t(Petitioner)"));
    EXPECT_TRUE(AnyContains(p, "\tThe undersigned attorney for the Petitioner hereby certifies the"));
    EXPECT_TRUE(HasParagraph(p, "\t(Attorney for Petitioner)"));
}

TEST(WorksheetForm2, PrintsEmptyValuesAsNothing) {
    Form2Fixture f;
    f.c.parent(Party::NC).name.clear();
    f.c.forms.docketNumber.clear();
    f.c.forms.worksheetDate.clear();
    const std::string text = f.Compose();
    const Texts p = Paragraphs(text);
    // The empty date still leaves an empty paragraph after the title, and the empty docket leaves
    // only its label before the tab.
    EXPECT_TRUE(HasParagraphsInARow(p, {"CHILD SUPPORT GUIDELINES WORKSHEET", "", "Docket No: \tDependents: 2"}));
    EXPECT_TRUE(AnyContains(p, "Name: \tName: Mary Smith "));
    // An empty name leaves nothing between the commas, with no placeholder.
    EXPECT_TRUE(testing::ParagraphWith(text, "do hereby swear").starts_with("\tI, , do hereby swear"));
}

}  // namespace
}  // namespace qm
