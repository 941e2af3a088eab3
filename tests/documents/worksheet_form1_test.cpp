#include "documents/worksheet_form1.h"

#include <gtest/gtest.h>

#include <string>

#include "support/rtf_checks.h"
#include "documents/rtf_text.h"
#include "app/session.h"

namespace qm {
namespace {

using testing::Between;
using testing::BracesBalanced;

const std::string kCrLf = "\r\n";

// A case with hand-set results: the custodial parent Jane Doe petitions, the
// noncustodial parent John Roe responds.
Session Fixture() {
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
    c.parent(Party::NC).qualifiedAdditionalDependents = "2";

    PartyResults& nc = s.results.of(Party::NC);
    nc.guidelineGrossIncome = 36000;
    nc.federalGrossIncome = 36000;
    nc.halfSelfEmploymentTax = 1234.5;
    nc.exemptionCount = 1;
    nc.personalExemptions = 3100;
    nc.federalStandardDeduction = 4850;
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
    cp.federalEic = 1234.567;
    cp.netMonthlyIncome = 987.654;
    s.results.guidelinePercentage = 0.235;
    s.results.guidelineSupport = 528.75;
    return s;
}

std::string ComposeForm1(const Session& s) { return ComposeWorksheetForm1({s.caseRecord, s.results}); }

TEST(WorksheetForm1, StartsWithTheHeaderAndEndsWithTheClosingBrace) {
    const std::string rtf = ComposeForm1(Fixture());
    const std::string header = std::string("{\\rtf1\\ansi \\deflang1033\\deff0") + kCrLf +
                               "{\\fonttbl" + kCrLf + "{\\f0\\fswiss \\fcharset0 \\fprq2 Arial;}" +
                               kCrLf + "}" + kCrLf +
                               "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj"
                               "\\ftnrstpg\\aftnnar\\viewkind1\\subfontbysize \\sectd \\sbknone"
                               "\\headery1440\\footery1440\\endnhere\\endnhere" +
                               kCrLf + "\\fs20 " + kCrLf;
    EXPECT_EQ(rtf.substr(0, header.size()), header);
    EXPECT_TRUE(rtf.ends_with("\\par" + kCrLf + "} " + kCrLf));
    EXPECT_TRUE(BracesBalanced(rtf));
}

TEST(WorksheetForm1, SectionsInOrderWithTheirHeadings) {
    const std::string rtf = ComposeForm1(Fixture());
    const char* headings[] = {
        "\\pard \\tx360\\plain\\fs20\\f0\\f0 I.\\tab NET MONTHLY INCOME OF PETITIONER, JANE DOE\\par",
        "\\pard \\tx360\\plain\\fs20\\f0 II.\\tab NET MONTHLY INCOME OF RESPONDENT, JOHN ROE\\par",
        "\\pard \\tx360\\plain\\fs20\\f0 III.\\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT\\par",
        "IV.\\tab Extraordinary Visitation Adjustment",
        "\\pard \\tx360\\plain\\fs20\\f0 V.\\tab Special Findings\\par",
    };
    std::size_t at = 0;
    for (const char* h : headings) {
        const auto found = rtf.find(h, at);
        ASSERT_NE(found, std::string::npos) << h;
        at = found;
    }
    EXPECT_NE(rtf.find("\\pard \\tx360\\plain\\fs20\\f0 B.\\tab Federal Tax Deduction:\\par"),
              std::string::npos);
    EXPECT_NE(rtf.find("\\pard \\tx360\\plain\\fs20\\f0 E.\\tab Other Deductions (annual basis):\\par"),
              std::string::npos);
}

TEST(WorksheetForm1, FiguresGoThroughTheirMasks) {
    const std::string rtf = ComposeForm1(Fixture());
    const std::string respondent(Between(rtf, "II.\\tab", "\\page"));
    const char* lines[] = {
        "\\pard \\tx5300\\tqr\\tx8800\\plain\\fs20\\f0 \\tab Total:\\tab $36,000.00\\par",
        "\\pard \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab -less 1/2 self-employment (FICA) tax: "
        "\\tab <1,234.50>\\par",
        "\\tab (self plus 0 dependents):\\tab <3,100.00>\\par",
        "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab Net taxable income - federal:\\tab "
        "$26,815.50\\par",
        "\\tab Final federal tax liability:\\tab <3,567.25>\\par",
        "\\tab Federal Earned Income Credit:\\tab 0.00\\par",
        "\\tab Income not subject to FICA:  $6,000.00\\par",
        "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab 1. Union dues:\\tab <480.00>\\par",
        "\\tab 6. Court-ordered spousal / medical support obligations:\\tab <1,234.50>\\par",
        "\\tab 7. Deductions for 2 additional qualified dependents:\\tab <1,500.00>\\par",
        "\\pard \\tqr\\tx8800\\plain\\fs20\\f0 Net Annual Income:\\tab $27,000.00\\par",
        "\\pard \\tqr\\tx8800\\plain\\fs20\\f0 Average Monthly Income: (Respondent)\\tab $2,250.00\\par",
        "\\tab less tax credits\\tab <0.00>\\par",
        "\\tab plus school district surtax:\\tab 0.00\\par",
    };
    for (const char* line : lines) EXPECT_NE(respondent.find(line), std::string::npos) << line;
    const std::string petitioner(Between(rtf, "I.\\tab", "\\page"));
    EXPECT_NE(petitioner.find("\\tab Federal Earned Income Credit:\\tab 1,234.57\\par"),
              std::string::npos);
    EXPECT_NE(petitioner.find("\\tab (self plus 1 dependents):"), std::string::npos);
    EXPECT_NE(petitioner.find("Average Monthly Income: (Petitioner)\\tab $987.65\\par"),
              std::string::npos);
}

TEST(WorksheetForm1, ParentsExchangeSectionsWhenTheNoncustodialParentPetitions) {
    Session asCustodial = Fixture();
    Session asNoncustodial = Fixture();
    asNoncustodial.caseRecord.forms.petitionerParty = "NC";
    const std::string c = ComposeForm1(asCustodial);
    const std::string nc = ComposeForm1(asNoncustodial);
    auto body = [](const std::string& rtf, const char* section) {
        std::string b(Between(rtf, section, "Average Monthly Income"));
        return b.substr(b.find("A.\\tab Sources"));
    };
    EXPECT_EQ(body(c, "I.\\tab"), body(nc, "II.\\tab"));
    EXPECT_EQ(body(c, "II.\\tab"), body(nc, "I.\\tab"));
    EXPECT_NE(nc.find("\\pard \\tx360\\plain\\fs20\\f0 I.\\tab NET MONTHLY INCOME OF PETITIONER, "
                      "JOHN ROE\\par"),
              std::string::npos);
    EXPECT_NE(nc.find("\\pard \\f20\\qc" + kCrLf +
                      "\\plain\\f0 CHILD SUPPORT GUIDELINES WORKSHEET\\par\\par" + kCrLf +
                      "\\pard \\ql\\tx360\\plain\\fs20\\f0\\f0 II.\\tab NET MONTHLY INCOME OF "
                      "RESPONDENT, JANE DOE\\par"),
              std::string::npos);
}

struct HeadingCase {
    const char* petitionerParty;
    const char* role;
    const char* exhibit;
    const char* docket;
    const char* expected;
};

class Form1HeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Form1HeadingTest, ExhibitNoteAndDocketLine) {
    const HeadingCase& h = GetParam();
    Session s = Fixture();
    s.caseRecord.forms.petitionerParty = h.petitionerParty;
    s.caseRecord.forms.representedRole = h.role;
    s.caseRecord.forms.exhibitNumber = h.exhibit;
    s.caseRecord.forms.docketNumber = h.docket;
    const std::string rtf = ComposeWorksheetForm1({s.caseRecord, s.results});
    EXPECT_NE(rtf.find(h.expected), std::string::npos) << h.expected;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Form1HeadingTest,
    ::testing::Values(
        HeadingCase{"C", "Petitioner", "7", "",
                    "\\pard \\f20\\qc\r\n\\plain\\fs20\\f0\\f0 \\f0 CHILD SUPPORT GUIDELINES "
                    "WORKSHEET\\tab Petitioner's Exhibit 7\\par\r\n\\pard \\ql \\tqr \\tx7500\\par\r\n"},
        HeadingCase{"", "Respondent", "B", "LACV012345",
                    "WORKSHEET\\tab Respondent's Exhibit B\\par\r\n\\pard \\ql \\tqr \\tx7500"
                    "\\plain\\fs20\\f0\\f0 \\tab LACV012345\\par\r\n\\pard \\tx360"},
        HeadingCase{"C", "Petitioner", "", "",
                    "\\plain\\fs20\\f0\\f0 \\f0 CHILD SUPPORT GUIDELINES WORKSHEET\\par\r\n"},
        HeadingCase{"NC", "Petitioner", "7", "",
                    "\\pard\\qc\\f1\\b0\\fs20 CHILD SUPPORT GUIDELINES WORKSHEET        "
                    "Petitioner's Exhibit 7\\par\r\n\\par\r\n\\pard \\tx360"},
        HeadingCase{"NC", "Respondent", "12", "LACV9",
                    "WORKSHEET        Respondent's Exhibit 12\\par\r\n\\tab LACV9\\par\r\n"},
        // Section II of the custodial-petitioner layout repeats the docket
        // line but never the exhibit note.
        HeadingCase{"C", "Petitioner", "7", "LACV9",
                    "\\pard \\qc\r\n\\plain\\fs20\\f0 \\f0 CHILD SUPPORT GUIDELINES WORKSHEET\\par\r\n"
                    "\\pard \\ql \\tqr \\tx7500\\plain\\fs20\\f0\\f0 \\tab LACV9\\par\r\n"}));

TEST(WorksheetForm1, HeadOfHousePrintsAsHeadOfHouseholdInBothTaxParts) {
    Session s = Fixture();
    s.caseRecord.parent(Party::C).filingStatus = "Head of House";
    const std::string section(Between(ComposeWorksheetForm1({s.caseRecord, s.results}), "I.\\tab", "\\page"));
    const std::string federal(Between(section, "B.\\tab", "C.\\tab"));
    const std::string state(Between(section, "C.\\tab", "D.\\tab"));
    EXPECT_NE(federal.find("\\tab filing as: Head of Household\\tab <"), std::string::npos);
    EXPECT_NE(state.find("\\tab filing as: Head of Household\\tab <"), std::string::npos);
}

TEST(WorksheetForm1, AdditionalFederalCreditAddsTheBeginningLiabilityAndTheCredit) {
    Session s = Fixture();
    EXPECT_EQ(ComposeWorksheetForm1({s.caseRecord, s.results}).find("Beginning Federal Tax Liability"), std::string::npos);

    s.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount = "1500.00";
    s.results.of(Party::NC).federalTaxBeforeCredits = 5067.25;
    const std::string custodialPetitions = ComposeWorksheetForm1({s.caseRecord, s.results});
    const std::string respondent(Between(custodialPetitions, "II.\\tab", "\\page"));
    EXPECT_NE(respondent.find("\\pard \\tx360\\tqr\\tx4800\\plain\\fs20\\f0 \\tab Beginning Federal "
                              "Tax Liability:\\tab $5,067.25\\par\r\n\\pard \\tx720\\tqr\\tx4940"
                              "\\plain\\fs20\\f0 \\tab less tax credits\\tab <1,500.00>\\par"),
              std::string::npos);

    // The noncustodial-petitioner layout prints the respondent's credit unseparated.
    s.caseRecord.creditsOf(Party::C).additionalFederalCredit.amount = "1500.00";
    s.caseRecord.forms.petitionerParty = "NC";
    const std::string ncPetitions = ComposeWorksheetForm1({s.caseRecord, s.results});
    EXPECT_NE(std::string(Between(ncPetitions, "I.\\tab", "\\page"))
                  .find("\\tab less tax credits\\tab <1,500.00>"),
              std::string::npos);
    EXPECT_NE(std::string(Between(ncPetitions, "II.\\tab", "\\page"))
                  .find("\\tab less tax credits\\tab <1500.00>"),
              std::string::npos);
}

TEST(WorksheetForm1, SpousalSupportLineOnlyWhenDeductedFromTaxableIncome) {
    const std::string line = "\\tab -less spousal support: \\tab <1,000.00>\\par";
    Session s = Fixture();
    EXPECT_EQ(ComposeWorksheetForm1({s.caseRecord, s.results}).find("-less spousal support"), std::string::npos);
    s.results.of(Party::NC).spousalSupportDeduction = 1000;
    EXPECT_NE(ComposeWorksheetForm1({s.caseRecord, s.results}).find(line), std::string::npos);
    s.caseRecord.keepSpousalSupportTaxable = true;
    EXPECT_EQ(ComposeWorksheetForm1({s.caseRecord, s.results}).find("-less spousal support"), std::string::npos);
}

TEST(WorksheetForm1, StateCreditAndEmployerLines) {
    Session s = Fixture();
    s.caseRecord.creditsOf(Party::C).additionalStateCredit.amount = "1250.00";
    s.caseRecord.forms.party(Party::C).employers[1].name = "Hy-Vee";
    s.results.of(Party::C).schoolSurtax = 12.345;
    const std::string petitioner(Between(ComposeWorksheetForm1({s.caseRecord, s.results}), "I.\\tab", "\\page"));
    EXPECT_NE(petitioner.find("\\tab less tax credits\\tab <1,250.00>\\par"), std::string::npos);
    EXPECT_NE(petitioner.find("\\tab plus school district surtax:\\tab 12.35\\par"),
              std::string::npos);
    EXPECT_NE(petitioner.find("Income:\\par\r\n\\pard \\tx720\\plain\\fs20\\f0 \\tab Hy-Vee\\par\r\n"
                              "\\pard \\tx5300"),
              std::string::npos);
    // Without employers a blank line takes their place.
    const std::string respondent(Between(ComposeWorksheetForm1({s.caseRecord, s.results}), "II.\\tab", "\\page"));
    EXPECT_NE(respondent.find("Income:\\par\r\n\\par\r\n\\pard \\tx5300"), std::string::npos);
}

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
    const std::string section(Between(ComposeWorksheetForm1({s.caseRecord, s.results}), "III.\\tab", "IV.\\tab"));
    EXPECT_NE(section.find(std::string("\\pard \\tx360\\tqr\\tx5700\\plain\\fs20\\f0 \\tab Guideline "
                                       "percentage\\tab X ") + g.percentText + "%\\par"),
              std::string::npos);
    const std::string weekly = "\\pard \\tx360\\tqr\\tx5700\\plain\\fs20\\f0 \\tab Guideline weekly "
                               "amount of support\\tab ";
    if (*g.weeklyText) {
        EXPECT_NE(section.find(weekly + g.weeklyText + "\\par"), std::string::npos);
    } else {
        EXPECT_EQ(section.find("weekly"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, Form1GuidelineTest,
                         ::testing::Values(GuidelineCase{0.20, 520, true, "20", "$120.00"},
                                           GuidelineCase{0.235, 520, false, "23.5", ""},
                                           GuidelineCase{0.27, 1000, true, "27", "$230.77"},
                                           GuidelineCase{0, 50, false, "0", ""}));

TEST(WorksheetForm1, NormalGuidelineSectionLines) {
    const std::string section(Between(ComposeForm1(Fixture()), "III.\\tab", "IV.\\tab"));
    EXPECT_NE(section.find("\\pard \\par\r\n\\pard \\tx360\\plain\\fs20\\f0 A.\\tab Custodial parent's "
                           "net monthly income: $987.65\\par"),
              std::string::npos);
    EXPECT_NE(section.find("\\pard \\tx360\\tqr\\tx5700\\plain\\fs20\\f0 \\tab Noncustodial parent's "
                           "net monthly income:\\tab $2,250.00\\par\\par"),
              std::string::npos);
    EXPECT_NE(section.find("B.\\tab Number of children for whom support is sought:  1\\par\\par"),
              std::string::npos);
    EXPECT_NE(section.find("C.\\tab Guideline monthly amount of support\\tab $528.75\\par"),
              std::string::npos);
}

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
    const std::string section(Between(ComposeWorksheetForm1({s.caseRecord, s.results}), "IV.\\tab", "V.\\tab"));
    EXPECT_NE(section.find(std::string("overnights with the non-custodial parent: \\f2 ") + v.band +
                           "\\par"),
              std::string::npos);
    EXPECT_NE(section.find(std::string("Adjustment Percentage:\\tab\\f2 ") + v.rate + "\\par"),
              std::string::npos);
    EXPECT_NE(section.find(std::string("D.\\tab Extraordinary Visitation Adjustment:\\tab ") +
                           v.reduction + "\\par"),
              std::string::npos);
    EXPECT_NE(section.find(std::string("E.\\tab Guideline Monthly Amount - Adjusted\\tab ") +
                           v.adjusted + "\\par"),
              std::string::npos);
    const std::string note = "\\pard \\tx720\\plain\\f0\\fs20\\tab * Minimum child support under "
                             "guidelines\r\n";
    EXPECT_EQ(section.find(note) != std::string::npos, v.minimumNote);
    const std::string weekly = "\\pard \\tx360\\tqr\\tx5700\\plain\\fs20\\f0 \\tab Guideline Weekly "
                               "Amount - Adjusted\\tab " + std::string(v.weeklyText) + "\r\n\\par";
    EXPECT_EQ(section.find(weekly) != std::string::npos, v.weekly);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, Form1VisitationTest,
    ::testing::Values(
        VisitationCase{"167 and more", "2", 100, false, "35%", "$35.00", "$75.00", true, ""},
        VisitationCase{"128 to 147", "1", 1000, false, "25%", "$250.00", "$750.00", false, ""},
        VisitationCase{"148 to 166", "3", 100, true, "30%", "$30.00", "$100.00", true, "$23.08"},
        VisitationCase{"167 and more", "4", 800, true, "35%", "$280.00", "$520.00", false,
                       "$120.00"}));

TEST(WorksheetForm1, MinimumNoteAndWeeklyAmountShareOneLine) {
    Session s = Fixture();
    s.caseRecord.visitationBand = "167 and more";
    s.caseRecord.childrenForSupport = "2";
    s.caseRecord.showWeeklyAmountOnForm1 = true;
    s.results.guidelineSupport = 100;
    const std::string rtf = ComposeWorksheetForm1({s.caseRecord, s.results});
    EXPECT_NE(rtf.find("* Minimum child support under guidelines\r\n\\pard \\tx360\\tqr\\tx5700"
                       "\\plain\\fs20\\f0 \\tab Guideline Weekly Amount - Adjusted\\tab $17.31\r\n"
                       "\\par\r\n"),
              std::string::npos);
}

TEST(WorksheetForm1, NoExtraordinaryVisitationIsOneLine) {
    const std::string rtf = ComposeForm1(Fixture());
    EXPECT_NE(rtf.find("\\pard \\tx360\\plain\\f0\\fs20 IV.\\tab Extraordinary Visitation "
                       "Adjustment - None\\par\\par\r\n\\pard \\tx360\\plain\\fs20\\f0 V.\\tab"),
              std::string::npos);
}

Session SplitFixture(const char* withCustodial, const char* withNoncustodial) {
    Session s = Fixture();
    SplitCustody& split = s.caseRecord.split;
    split.splitMode = 2;
    split.childrenWithCustodialParent = withCustodial;
    split.childrenWithNoncustodialParent = withNoncustodial;
    split.splitSupportNoncustodial = 400;
    split.splitSupportCustodial = 250;
    split.splitPercentageNoncustodial = 0.2;
    split.splitPercentageCustodial = 0.165;
    split.splitNetSupport = 150;
    split.splitNetSupportText = "$150.00";
    split.splitPayer = "NC";
    return s;
}

TEST(WorksheetForm1, SplitCustodyFormNamesBothHouseholds) {
    const std::string section(
        Between(ComposeForm1(SplitFixture("1", "2")), "III.\\tab", "IV.\\tab"));
    const char* lines[] = {
        "\\pard \\tx360\\tqr\\tx5500\\tqr\\tx7200\\plain\\fs20\\f0 A.\\tab Petitioner's net monthly "
        "income:\\tab $987.65\\par\r\n\\plain\\f0\\fs20\\tab Respondent's net monthly income:\\tab\\tab "
        "$2,250.00\\par",
        "B.\\tab Number of children for whom support is sought:  (split custody)\\par",
        "\\pard \\tx360\\plain\\fs20\\f0 \\tab Petitioner has 1 child, Respondent has 2 children\\par",
        "\\tab Petitioner's Guideline percentage\\tab X16.5%\\par\r\n\\plain\\f0\\fs20\\tab Respondent's "
        "Guideline percentage\\tab\\tab X20%\\par",
        "\\pard \\tx360\\tqr\\tx5500\\plain\\fs20\\f0 C.\\tab Petitioner's Guideline amount of "
        "support\\tab $250.00\\par",
        "\\pard \\tx360\\tqr\\tx7200\\plain\\fs20\\f0 \\tab Respondent's Guideline amount of "
        "support\\tab $400.00\\par",
        "\\par\r\n\\tab John Roe owes $150.00 in monthly child support\\par\r\n\\par\r\n",
    };
    for (const char* line : lines) EXPECT_NE(section.find(line), std::string::npos) << line;
    EXPECT_EQ(section.find("Guideline monthly amount"), std::string::npos);
}

TEST(WorksheetForm1, SplitCustodyWithOneChildEachAndNoPayer) {
    Session s = SplitFixture("1", "1");
    s.caseRecord.split.splitPayer = "";
    const std::string section(Between(ComposeWorksheetForm1({s.caseRecord, s.results}), "III.\\tab", "IV.\\tab"));
    EXPECT_NE(section.find("Petitioner has 1 child, Respondent has 1 child\\par"), std::string::npos);
    EXPECT_EQ(section.find(" owes "), std::string::npos);
}

TEST(WorksheetForm1, SplitCustodyFromAnOlderFileCountsAsOn) {
    Session s = SplitFixture("1", "2");
    s.caseRecord.split.splitMode = 1;
    EXPECT_NE(ComposeWorksheetForm1({s.caseRecord, s.results}).find("(split custody)"), std::string::npos);
}

TEST(WorksheetForm1, SpecialFindingsAndStatement) {
    Session s = Fixture();
    FormsInfo& f = s.caseRecord.forms;
    f.party(Party::NC).imputedIncome = "20000";
    f.party(Party::C).estimatedIncome = "about 9,000";
    f.deviations = "None requested";
    f.requestedChildSupport = "$400 per month";
    const std::string rtf = ComposeWorksheetForm1({s.caseRecord, s.results});
    const char* lines[] = {
        "\\pard \\tx360\\plain\\fs20\\f0 A.\\tab Income imputed to Respondent:  20000\\par\\par",
        "\\pard \\tx360\\plain\\fs20\\f0 \\tab Income imputed to Petitioner:  \\par\\par",
        "\\pard \\tx360\\plain\\fs20\\f0 B.\\tab Estimated income of Respondent:  \\par\\par",
        "\\pard \\tx360\\plain\\fs20\\f0 \\tab Estimated income of Petitioner:  about 9,000\\par\r\n"
        "\\par",
        "Guidelines:\\par\r\n\\pard \\tx720\\plain\\fs20\\f0 \\tab None requested\\par",
        "D.\\tab Requested amount of child support:  $400 per month\\par\r\n\\par\r\n"
        " STATE OF IOWA, COUNTY OF POLK:   ss:\\par\\par",
        "\\pard \\tx1080\\plain\\f0\\fs20\\tab I, JANE DOE, do hereby swear or affirm that the "
        "foregoing statement is true, complete and correct as I verily believe from all information "
        "available to me at this time.\\par\\par\\par",
        "\\par\r\n\\plain\\fs20\\f0  Date: __________________         __________________________________________\\par\r\n"
        "\\pard \\tx5000\\plain\\f0\\fs20\\tab (Petitioner)\\par",
        "\\pard \\tx720\\plain\\f0\\fs20\\tab The undersigned attorney for the Petitioner hereby "
        "certifies that the foregoing Child Support Guidelines Worksheets were prepared by me or at "
        "my direction in good faith reliance upon information available to me at this time."
        "\\par\\par\\par",
        "available to me at this time.\\par\\par\\par\r\n\\plain\\fs20\\f0  Date: __________________         "
        "__________________________________________\\par\r\n\\pard \\tx4000",
        "\\pard \\tx4000\\plain\\fs20\\f0 \\tab Ann Counsel, PIN# AT0001\\par\r\n"
        "\\pard \\tx4000\\plain\\fs20\\f0 \\tab (Attorney for Petitioner)\\par\r\n"
        "\\pard \\tx4000\\plain\\f0\\fs20 \\tab Counsel & Partners\\par\r\n\\par\r\n",
    };
    for (const char* line : lines) EXPECT_NE(rtf.find(line), std::string::npos) << line;
    EXPECT_NE(rtf.find("\\pard \\plain\\f0\\fs20\\qc " + std::string(74, '_') + "\\par\r\n\\plain\\fs20\\f0 \\f0\\fs14 " +
                       kFooterText + "\\par\r\n\\par\r\n} \r\n"),
              std::string::npos);
}

TEST(WorksheetForm1, EmptyFindingsPinAndFirmLeaveTheirLinesOut) {
    Session s = Fixture();
    s.caseRecord.forms.lawyerPin = "";
    s.caseRecord.forms.firmName = "";
    const std::string rtf = ComposeWorksheetForm1({s.caseRecord, s.results});
    EXPECT_NE(rtf.find("Guidelines:\\par\r\n\\par\r\n\\pard \\tx360\\plain\\fs20\\f0 D.\\tab"),
              std::string::npos);
    EXPECT_NE(rtf.find("\\tab Ann Counsel\\par"), std::string::npos);
    EXPECT_NE(rtf.find("(Attorney for Petitioner)\\par\r\n\\par\r\n\\pard \\plain\\f0\\fs20\\qc "),
              std::string::npos);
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
    const std::string rtf = ComposeWorksheetForm1({s.caseRecord, s.results});
    EXPECT_NE(rtf.find(std::string("\\tab I, ") + a.affiant + ", do hereby swear"), std::string::npos);
    EXPECT_NE(rtf.find(std::string("\\tab (") + a.printedRole + ")\\par"), std::string::npos);
    EXPECT_NE(rtf.find(std::string("\\tab (Attorney for ") + a.printedRole + ")\\par"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, Form1AffiantTest,
    ::testing::Values(AffiantCase{"C", "Petitioner", "JANE DOE", "Petitioner"},
                      AffiantCase{"C", "Respondent", "JOHN ROE", "Respondent"},
                      AffiantCase{"NC", "Petitioner", "JOHN ROE", "Petitioner"},
                      AffiantCase{"", "Respondent", "JOHN ROE", "Respondent"},
                      // An empty role is the petitioner's, on every line alike.
                      AffiantCase{"C", "", "JANE DOE", "Petitioner"},
                      AffiantCase{"C", "Mediator", "", "Mediator"}));

TEST(WorksheetForm1, TypedValuesAreEscapedAndCannotBreakTheDocument) {
    Session s = SplitFixture("1", "1");
    CaseRecord& c = s.caseRecord;
    c.parent(Party::C).name = "O'Brien {Jr.}";
    c.parent(Party::NC).name = "Zo\xC3\xAB \\par}";
    c.forms.deviations = "50% \\ half {see order}";
    c.forms.party(Party::C).employers[0].name = "}}}";
    c.forms.countyWhereFiling = "Dubuque\\";
    const std::string rtf = ComposeWorksheetForm1({s.caseRecord, s.results});
    EXPECT_TRUE(BracesBalanced(rtf));
    EXPECT_NE(rtf.find("NET MONTHLY INCOME OF PETITIONER, O'BRIEN \\{JR.\\}\\par"), std::string::npos);
    EXPECT_NE(rtf.find("NET MONTHLY INCOME OF RESPONDENT, ZO\\'cb \\\\PAR\\}\\par"), std::string::npos);
    EXPECT_NE(rtf.find("\\tab Zo\\'eb \\\\par\\} owes $150.00"), std::string::npos);
    EXPECT_NE(rtf.find("\\tab 50% \\\\ half \\{see order\\}\\par"), std::string::npos);
    EXPECT_NE(rtf.find("\\tab \\}\\}\\}\\par"), std::string::npos);
    EXPECT_NE(rtf.find("COUNTY OF DUBUQUE\\\\:   ss:"), std::string::npos);
    EXPECT_TRUE(rtf.ends_with("} \r\n"));
}

}  // namespace
}  // namespace qm
