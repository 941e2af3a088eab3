/*
 * Composes the analysis with ComposeAnalysis from a case record, computed results and scenario
 * figures, and checks the output both as raw RTF and as the paragraphs a reader sees.
 * AnalysisFixture builds a quiet case; each test changes a few fields and then calls Text or Read.
 * Both compose afresh on every call, so a change made between two calls shows only in the second.
 * Two parameterised suites reuse the fixture: one for the lines that replace the claim splits, and
 * one for the warnings, where each case edits the record or results through a function and lists
 * paragraph runs that must appear and fragments that must not.
 */
#include "documents/analysis_composer.h"

#include "support/document_paragraphs.h"
#include "support/rtf_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qm {
namespace {

using testing::AnyContains;
using testing::HasParagraph;
using testing::HasParagraphsInARow;
using Texts = std::vector<std::string>;

// True when fragment occurs anywhere in text; an empty fragment always counts as found.
bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

// Start of a figure row: a new paragraph with right-aligned tab stops at 5000 and 7500 twips,
// where the two parents' columns end.
const std::string kRow = "\\pard \\tqr\\tx5000\\tqr\\tx7500";

// A case without anything unusual: one tax dependent with its credit, and
// incomes well away from the tables' cut-offs.
struct AnalysisFixture : ::testing::Test {
    // Entries in c are text, figures in r are numbers, and f holds the tax-dependent scenarios;
    // Text passes all three to ComposeAnalysis.
    CaseRecord c;
    CalcResults r;
    ScenarioFigures f;

    AnalysisFixture() {
        // The spaces around this name are kept on purpose: the column heading shows it trimmed,
        // while the split-custody payer line keeps them.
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
        // Each split gives the noncustodial and custodial claims, then their net monthly incomes,
        // then the support.
        f.claimSplits = {{{0, 1}, 2450, 1600, 570}, {{1, 0}, 2500, 1550, 587.5}};
        // One alternate-year scenario, pairing the first year's claims with the second year's,
        // with the supports of the two matching splits.
        f.alternateYears = {{{0, {0, 1}, {1, 0}}, 570, 587.5}};
    }
    // The third member of the input stays default-built in every test here.
    std::string Text() const { return ComposeAnalysis({c, r, {}, f}); }
    // The analysis as the reader sees it.
    Texts Read() const { return testing::Paragraphs(Text()); }
};

TEST_F(AnalysisFixture, OpeningTablesAndClosing) {
    const std::string t = Text();
    // The opening header must match exactly, up to and including the colour table.
    EXPECT_TRUE(t.starts_with(
        "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\fswiss \\fcharset0 \\fprq2 Arial;}}"
        "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
        "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere"
        "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"));
    // The document closes with two empty paragraphs, CRLF line ends and the brace that opened it.
    EXPECT_TRUE(t.ends_with("\\par\r\n\\par\r\n}"));
    EXPECT_TRUE(testing::BracesBalanced(t));
    // The names, trimmed, head the two columns.
    const Texts p = testing::Paragraphs(t);
    ASSERT_GE(p.size(), 2u);
    // Role headings come first and names second, so '  Alan Reed ' reaches the document as 'Alan
    // Reed'.
    EXPECT_EQ(Texts(p.begin(), p.begin() + 2), (Texts{"\tNoncustodial\tCustodial", "\tAlan Reed\tBeth Reed"}));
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
    // Each search starts at the previous heading's position, so a heading placed before the one
    // above it fails. TOTAL INCOME begins a row ending in a tab and gets no rule check.
    std::size_t at = 0;
    for (const char* h : headings) {
        const std::size_t found = t.find(h, at);
        ASSERT_NE(found, std::string::npos) << h;
        // Each section starts under a rule of 68 underscores.
        if (std::string(h).find("TOTAL INCOME") == std::string::npos) {
            // rfind accepts a rule followed by a paragraph end anywhere at or before the heading.
            EXPECT_NE(t.rfind(std::string(68, '_') + "\\par", found), std::string::npos) << h;
        }
        at = found;
    }
}

TEST_F(AnalysisFixture, FigureRowsAreTwelveCharacterColumns) {
    const Texts p = Read();
    // Both kinds of value go through the twelve-character column. The exemption counts 1 and 2
    // print as 1.00 and 2.00, the empty union dues as 0.00, and the percentage 0.235 as 23.50 with
    // the % after the column. The typed credit of 1000.00 follows two tabs unpadded, leaving the
    // noncustodial column empty. With no filing status in the fixture, the parents show Single and
    // Head of House.
    const char* rows[] = {
        "Federal Income\t    40000.00\t        0.00",
        "Personal Exemptions\t        1.00\t        2.00",
        "Union Dues\t        0.00\t        0.00",
        "Additional Tax Credits\t\t1000.00",
        "Net Monthly Income\t     2500.00\t     1550.00",
        "Guideline Percentage\t       23.50%",
        "Monthly Child Support Amount\t      587.50",
        "Filing Status:\tSingle\tHead of House",
    };
    for (const char* row : rows) EXPECT_TRUE(HasParagraph(p, row));
    // The two columns stand at right-aligned tab stops.
    EXPECT_TRUE(Has(Text(), kRow + "\\plain\\fs20\\f0 Federal Income\\tab "));
}

TEST_F(AnalysisFixture, TypedValuesCannotBreakTheDocument) {
    // The name is trimmed before escaping. Each brace and the backslash gain an RTF backslash, and
    // the two UTF-8 bytes of the custodial name become the single \'eb escape.
    c.parent(Party::NC).name = " Al {\\b} ";
    c.parent(Party::C).name = "Zo\xc3\xab";
    c.parent(Party::NC).unionDues = "{x}";
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "\\tab Al \\{\\\\b\\}\\tab Zo\\'eb\\par"));
    // The dues are padded before escaping: {x}.00 is six characters, so six spaces make twelve,
    // and the escapes then lengthen the text.
    EXPECT_TRUE(Has(t, "Union Dues\\tab       \\{x\\}.00\\tab "));
    EXPECT_TRUE(testing::BracesBalanced(t));
}

TEST_F(AnalysisFixture, ClaimSplitScenarios) {
    const Texts p = Read();
    // Each scenario sits between empty paragraphs. The actual incomes subtract the support of 570
    // from the noncustodial income and add it to the custodial one: 2450 - 570 = 1880 and 1600 +
    // 570 = 2170.
    EXPECT_TRUE(HasParagraphsInARow(p, {"", "Noncustodial claims 0 and custodial claims 1",
                                        "Net Monthly Income\t     2450.00\t     1600.00",
                                        "Monthly Child Support Amount\t      570.00",
                                        "Actual Monthly Income\t     1880.00\t     2170.00", ""}));
    EXPECT_TRUE(HasParagraph(p, "Noncustodial claims 1 and custodial claims 0"));
    EXPECT_FALSE(AnyContains(p, "This analysis is not provided"));
}

TEST_F(AnalysisFixture, AlternateYearScenario) {
    const Texts p = Read();
    // The average is (570 + 587.50) / 2 = 578.75, printed with a dollar sign, while the yearly
    // amounts have none.
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"Scenario #1 ", "   1st year",
            "      Noncustodial claims 0 and custodial claims 1   Child support amount: 570.00",
            "   2nd year", "      Noncustodial claims 1 and custodial claims 0   Child support amount: 587.50",
            "   Average Child Support Amount: $578.75", ""}));
    // The fixture has a single alternate-year scenario, so no second number is printed.
    EXPECT_FALSE(AnyContains(p, "Scenario #2"));
}

struct DeclineText {
    ClaimAnalysisDecline decline;
    const char* line;
};

class AnalysisDeclineTextTest : public AnalysisFixture,
                                public ::testing::WithParamInterface<DeclineText> {};

TEST_P(AnalysisDeclineTextTest, OneLineInsteadOfTheSplits) {
    // The decline line stands alone, indented by two spaces, in place of every split and its rows;
    // the alternate-year scenario is printed regardless.
    f.decline = GetParam().decline;
    f.claimSplits.clear();
    const Texts p = Read();
    EXPECT_TRUE(HasParagraph(p, std::string("  ") + GetParam().line));
    EXPECT_FALSE(AnyContains(p, "Actual Monthly Income"));
    EXPECT_TRUE(AnyContains(p, "Scenario #1"));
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
    // Two overrides, one per parent and of different kinds: each note names its own parent, and
    // the untouched fields bring no note.
    c.overridesOf(Party::C).stateTaxOverride = "0.00";
    c.overridesOf(Party::NC).federalStandardDeductionOverride = "4850.00";
    Texts p = Read();
    // The note follows its row at once, and the next section's rule shares its line.
    EXPECT_TRUE(HasParagraphsInARow(p, {"Ending Iowa Tax Liability\t        0.00\t        0.00",
                                        " ** Custodial state tax override" + std::string(68, '_'), "FICA LIABILITY"}));
    EXPECT_FALSE(AnyContains(p, "Noncustodial state tax override"));
    EXPECT_FALSE(AnyContains(p, "FICA override"));
    EXPECT_TRUE(HasParagraph(p, "** Noncustodial Federal Standard Deduction Override"));
    EXPECT_FALSE(AnyContains(p, "Custodial Federal Standard Deduction Override"));

    // A fresh record, with r and f unchanged, must bring no override note of either case and no
    // self-employment note.
    c = CaseRecord{};
    p = Read();
    EXPECT_FALSE(AnyContains(p, "Override"));
    EXPECT_FALSE(AnyContains(p, "override"));
    EXPECT_FALSE(AnyContains(p, "Self-employment income is reduced"));
}

// The 2004 law's refundable credit: a row after the earned income credit and
// an addition in the summary when either parent has it; the heading of the
// taxes names the law whenever the case is computed by it.
TEST_F(AnalysisFixture, AdditionalChildTaxCreditRowsAndTheRuleSetInTheHeading) {
    // Under the default rule set, an earned income credit alone adds no additional child tax
    // credit row and no mention of the law.
    r.of(Party::C).federalEic = 1500;
    const std::string programText = Text();
    EXPECT_FALSE(Has(programText, "Additional Child Tax Credit"));
    EXPECT_FALSE(Has(programText, "2004 law"));

    // The heading names the rule set at once, but the row stays out while the credit is zero.
    c.taxRuleSet = TaxRuleSet::Law2004;
    EXPECT_TRUE(Has(Text(), "\\pard\\plain\\fs20\\f0\\b FEDERAL TAX ANALYSIS\\b0  (taxes by the 2004 law as published)\\par"));
    EXPECT_FALSE(Has(Text(), "Additional Child Tax Credit"));

    // A nonzero credit brings its row twice: after the earned income credit in the federal
    // section, and as a + plus line in the summary.
    r.of(Party::C).additionalChildTaxCredit = 1824;
    const std::string t = Text();
    const Texts p = Read();
    EXPECT_TRUE(HasParagraphsInARow(p, {"Earned Income Credit\t        0.00\t     1500.00",
                                        "Additional Child Tax Credit\t        0.00\t     1824.00"}));
    EXPECT_TRUE(HasParagraphsInARow(p, {"+ plus Earned Income Credit\t        0.00\t     1500.00",
                                        "+ plus Additional Child Tax Credit\t        0.00\t     1824.00"}));
    // Laid out as the earned income credit's rows.
    EXPECT_TRUE(Has(t, kRow + "Additional Child Tax Credit\\tab "));
    EXPECT_TRUE(Has(t, kRow + "\\plain\\fs20\\f0 + plus Additional Child Tax Credit\\tab "));
    EXPECT_TRUE(testing::BracesBalanced(t));
}

TEST_F(AnalysisFixture, SelfEmploymentNote) {
    // A typed 0.00 is enough to bring the note; the fixture's empty field brings none.
    c.parent(Party::C).selfEmploymentIncome = "0.00";
    EXPECT_TRUE(HasParagraph(
        Read(), "* Self-employment income is reduced (multiplied by .9235) before the 15.3% is determined. "));
}

TEST_F(AnalysisFixture, MinimumSupportNotes) {
    // The note shows what the percentage alone would give, 0% of 480.50 = 0.00, set against the
    // minimum support of 50 used instead.
    r.minimumSupportApplied = 1;
    r.guidelinePercentage = 0;
    r.guidelineSupport = 50;
    r.of(Party::NC).netMonthlyIncome = 480.5;
    const Texts p = Read();
    EXPECT_TRUE(HasParagraph(p, "** Minimum Child Support under Guidelines"));
    EXPECT_TRUE(AnyContains(p, "** Otherwise, 0% of $480.50 would be $0.00"));
}

TEST_F(AnalysisFixture, BeyondGuidelinesNote) {
    // Here the note multiplies 0.2 by 7000 for 1,400.00, written with thousands commas, beside the
    // 1200 used as support.
    r.beyondGuidelines = 1;
    r.guidelinePercentage = 0.2;
    r.guidelineSupport = 1200;
    r.of(Party::NC).netMonthlyIncome = 7000;
    EXPECT_TRUE(AnyContains(Read(), "** Otherwise, 20% of $7,000.00 would be $1,400.00"));
}

TEST_F(AnalysisFixture, ExtraordinaryVisitationBlock) {
    // For this band and two children the support is cut by 30%. 1000 becomes 700.00, but 100 would
    // become 70, so the block shows 75.00 with the minimum-support line instead.
    c.visitationBand = "148 to 166";
    c.childrenForSupport = "2";
    r.guidelineSupport = 100;
    EXPECT_TRUE(HasParagraphsInARow(Read(), {"Extraordinary visition", "Extraordinary visitation days:\t148 to 166",
                                             "Extraordinary visitation percentage:\t30%",
                                             "Child support after adjustment:\t$75.00",
                                             "* Minimum support under guidelines"}));
    r.guidelineSupport = 1000;
    const Texts above = Read();
    EXPECT_TRUE(HasParagraph(above, "Child support after adjustment:\t$700.00"));
    EXPECT_FALSE(AnyContains(above, "* Minimum support under guidelines"));
    // A band of 0 to 127 drops the whole block.
    c.visitationBand = "0 to 127";
    EXPECT_FALSE(AnyContains(Read(), "Extraordinary visition"));
}

TEST_F(AnalysisFixture, SplitCustodyBlockByRole) {
    // Split mode 2 brings the split block in place of the single guideline percentage row.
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
    const Texts p = Read();
    // With the custodial parent as petitioner, the petitioner's lines carry 1550 and 3 children,
    // and the respondent's carry 2500 and 1 child in the singular. Percentages print as 23.5 and
    // 20, without trailing zeros and behind an X. The net support text appears as typed. The payer
    // line uses the untrimmed noncustodial name, hence the spaces around it.
    EXPECT_TRUE(HasParagraphsInARow(p, {"This is a split custody situation",
                                        "Petitioner's net monthly income:\t$1,550.00",
                                        "Respondent's net monthly income:\t$2,500.00", "Petitioner has 3 children",
                                        "Respondent has 1 child", "Petitioner's Guideline percentage\tX23.5%",
                                        "Respondent's Guideline percentage\tX20%",
                                        "Petitioner's Guideline amount of support\t$364.25",
                                        "Respondent's Guideline amount of support\t$500.00",
                                        "  Alan Reed  owes $135.75 in monthly child support"}));
    EXPECT_FALSE(AnyContains(p, "Guideline Percentage\t"));
    // Composing leaves the empty petitioner entry empty in the record.
    EXPECT_TRUE(c.forms.petitionerParty.empty());
}

// Warnings: each case changes the quiet fixture and names the lines that must
// appear, each with the paragraphs that follow it, and the pieces that must not.
struct WarningCase {
    const char* name;
    // Run on the fixture's record and results before composing.
    std::function<void(CaseRecord&, CalcResults&)> change;
    // Each inner list is a run of paragraphs that must appear one after another in the warnings
    // section.
    std::vector<Texts> present;
    // Fragments that no paragraph of the section may contain.
    std::vector<std::string> absent;
};

const char* const kNothingUnusual = "No unusual information was found.";
const char* const kW1 = "Neither parent has claimed a child as a tax dependent";
// Sensitivity lines: a 3% band for the noncustodial income and a 1% band for the custodial income,
// each for an increase and a decrease.
const char* const kS1 = " * A 3% or less increase in Noncustodial income could change child support";
const char* const kS2 = " * A 3% or less decrease in Noncustodial income could change child support";
const char* const kS3 = " * A 1% or less increase in Custodial income could change child support";
const char* const kS4 = " * A 1% or less decrease in Custodial income could change child support";
const char* const kBothNear = " * Both net monthly incomes are near percentage cutoffs points in the tables.";
const char* const kBothNearMore = " * Child support could change significantly if either of these income levels change";
const char* const kJ1 = "* Noncustodial filing status joint and includes spouse as exemption (calculation override)";
const char* const kJ2 = "* Custodial filing status joint and includes spouse as exemption (calculation override)";

class AnalysisWarningTest : public AnalysisFixture,
                            public ::testing::WithParamInterface<WarningCase> {};

TEST_P(AnalysisWarningTest, LinesWhenTheirConditionsHold) {
    GetParam().change(c, r);
    // Only the warnings section is searched, so the same words elsewhere in the document neither
    // satisfy nor fail a case.
    const Texts warnings = testing::ParagraphsBetween(Text(), "WARNINGS AND PRECAUTIONS", "\x01");
    ASSERT_FALSE(warnings.empty());
    for (const Texts& lines : GetParam().present) EXPECT_TRUE(HasParagraphsInARow(warnings, lines));
    for (const std::string& piece : GetParam().absent) EXPECT_FALSE(AnyContains(warnings, piece)) << piece;
}

// Case names become test names. For the noncustodial income, 590 expects the 3% increase line and
// 3050 the decrease line, each followed by an empty paragraph, while exactly 600 expects none. For
// the custodial income, 1495 expects the 1% increase line.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisWarningTest,
    ::testing::Values(
        WarningCase{"quiet", [](CaseRecord&, CalcResults&) {}, {{kNothingUnusual}},
                    {kW1, "Child Care", "- ", " * A ", kJ1, kJ2}},
        WarningCase{"onlyW1",
                    [](CaseRecord& c, CalcResults&) { c.parent(Party::C).taxDependentChildren = "0"; },
                    {{kW1}},
                    {kNothingUnusual, "Custodial tax dependent but no additional"}},
        WarningCase{"noncustodialChildCare",
                    [](CaseRecord& c, CalcResults&) {
                        // Noncustodial child care with nobody in care gives the two-line general
                        // warning plus a for-no-children line.
                        c.parent(Party::NC).childCareExpense = "1200.00";
                    },
                    {{"The Noncustodial parent has claimed Child Care Expenses...",
                      "  ...this is extremely unusual and not within the Guidelines."},
                     {"- Noncustodial claimed Child Care Expense for no children"}},
                    {kNothingUnusual}},
        WarningCase{"noncustodialChildCareWithChildren",
                    [](CaseRecord& c, CalcResults&) {
                        // With one child in care, only the general warning remains.
                        c.parent(Party::NC).childCareExpense = "1200.00";
                        c.parent(Party::NC).childrenInChildCare = "1";
                    },
                    {{"The Noncustodial parent has claimed Child Care Expenses..."}},
                    {"for no children"}},
        WarningCase{"custodialChildCareWithoutChildrenOrEarnings",
                    [](CaseRecord& c, CalcResults&) {
                        // A filled-in custodial expense, even 0.00, with no children in care and
                        // no wages, brings both lines.
                        c.parent(Party::C).childCareExpense = "0.00";
                        c.parent(Party::C).wageIncome = "";
                    },
                    {{"- Custodial parent shows Child Care Expense but for no children."},
                     {"- Note that only earned income is used to calculate child care tax credits"}},
                    {"The Noncustodial parent has claimed", kNothingUnusual}},
        WarningCase{"custodialChildCareInOrder",
                    [](CaseRecord& c, CalcResults&) {
                        // Expense, two children in care and the fixture's wages together raise
                        // nothing.
                        c.parent(Party::C).childCareExpense = "3000.00";
                        c.parent(Party::C).childrenInChildCare = "2";
                    },
                    {{kNothingUnusual}},
                    {"Child Care Expense", "only earned income"}},
        WarningCase{"dependentsWithoutCredit",
                    [](CaseRecord& c, CalcResults&) {
                        // Dependents on both sides rule out the no-dependent line. With no credit
                        // typed for the noncustodial parent and 0.00 for the custodial one, each
                        // parent gets a missing-credit line.
                        c.parent(Party::NC).taxDependentChildren = "2";
                        c.creditsOf(Party::C).additionalFederalCredit.amount = "0.00";
                    },
                    {{"- Noncustodial tax dependent but no additional child tax credit"},
                     {"- Custodial tax dependent but no additional child tax credit"}},
                    {kW1}},
        WarningCase{"s1At590",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::NC).netMonthlyIncome = 590; },
                    {{kS1, ""}}, {kS2, kNothingUnusual, kBothNear}},
        WarningCase{"exactly600",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::NC).netMonthlyIncome = 600; },
                    {{kNothingUnusual}}, {" * A 3%"}},
        WarningCase{"s2Above3000",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::NC).netMonthlyIncome = 3050; },
                    {{kS2, ""}}, {kS1}},
        WarningCase{"bothNear",
                    [](CaseRecord&, CalcResults& r) {
                        // 1990 brings the noncustodial increase line and 1505 the custodial
                        // decrease line; both together add the two-line note.
                        r.of(Party::NC).netMonthlyIncome = 1990;
                        r.of(Party::C).netMonthlyIncome = 1505;
                    },
                    {{kS1, ""}, {kS4}, {kBothNear, kBothNearMore}}, {kS3, kNothingUnusual}},
        WarningCase{"s3BelowHundred",
                    [](CaseRecord&, CalcResults& r) { r.of(Party::C).netMonthlyIncome = 1495; },
                    {{kS3, ""}}, {kS4, kBothNear}},
        WarningCase{"spouseOverride",
                    [](CaseRecord& c, CalcResults&) {
                        // Joint and 1/2 Joint Status both count as joint once the spouse option is
                        // set, and the two lines follow each other.
                        c.parent(Party::NC).filingStatus = "Joint";
                        c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                        c.parent(Party::C).filingStatus = "1/2 Joint Status";
                        c.overridesOf(Party::C).includeSpouseExemptionWhenJoint = true;
                    },
                    {{kJ1, kJ2, ""}}, {kNothingUnusual}},
        WarningCase{"spouseOptionWithoutJoint",
                    [](CaseRecord& c, CalcResults&) {
                        // The option without joint filing raises nothing.
                        c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                    },
                    {{kNothingUnusual}}, {kJ1}},
        WarningCase{"splitCustodyHasNoSensitivity",
                    [](CaseRecord& c, CalcResults& r) {
                        // Split custody silences the sensitivity and spouse lines, even though
                        // this income and filing would raise them.
                        c.split.splitMode = 2;
                        r.of(Party::NC).netMonthlyIncome = 590;
                        c.parent(Party::NC).filingStatus = "Joint";
                        c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                    },
                    {{kNothingUnusual}}, {kS1, kJ1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
