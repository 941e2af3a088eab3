#include "documents/financial_affidavit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/rtf_checks.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Lacks;

const std::string kRule = R"(\plain\f0\fs20)" + std::string(83, '_') + R"(\par)";

// Lines laid out as the affidavit screen composes them.
std::string AssetLine(const std::string& description, char owner, const std::string& market,
                      const std::string& encumbrance) {
    const auto right = [](const std::string& s, std::size_t n) { return std::string(n - s.size(), ' ') + s; };
    return description + std::string(30 - description.size(), ' ') + "  " + owner + "  " + right(market, 11) + " " +
           right(encumbrance, 11);
}
std::string ExpenseLine(const std::string& description, const std::string& amount) {
    return description + std::string(30 - description.size(), ' ') + std::string(9 - amount.size(), ' ') + amount;
}
std::string InstallmentLine(const std::string& description, const std::string& payment, const std::string& balance) {
    return description + std::string(30 - description.size(), ' ') + "  " + std::string(10 - payment.size(), ' ') +
           payment + "  " + std::string(10 - balance.size(), ' ') + balance;
}

// A new case: names, roles and the new-case dates, nothing else entered.
struct AffidavitFixture {
    CaseRecord c;
    CalcResults r;

    AffidavitFixture() {
        c.parent(Party::NC).name = "John Smith";
        c.parent(Party::C).name = "Mary Smith";
        c.forms.petitionerParty = "C";
        c.forms.representedRole = "Petitioner";
        c.forms.countyWhereFiling = "Polk";
        c.affidavit.financialStatusDate = {"January", "1st", "2004"};
        c.affidavit.swornDate = {"March", "3rd", "2004"};
        for (const Party p : kParties) r.of(p).exemptionCount = 1;
    }

    FinancialAffidavitText Compose() const { return ComposeFinancialAffidavit({c, r}); }
    std::string Text() const { return Compose().text; }
};

TEST(FinancialAffidavit, StartsWithHeaderFontTableAndPageSetupAsSeparateLines) {
    const std::string text = AffidavitFixture().Text();
    const std::string expected =
        "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n{\\f0\\fswiss \\fcharset0 \\fprq2 Arial;}\r\n}\r\n"
        "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
        "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere\r\n \\fs20 \r\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_TRUE(testing::BracesBalanced(text));
    EXPECT_TRUE(Contains(text, R"(\pard)" "\r\n" R"(\plain\f0\fs20\qc )" + std::string(83, '_') + R"(\par)" "\r\n"
                               R"(\plain\f0\fs16 )"));
    EXPECT_EQ(text.back(), '}');
}

TEST(FinancialAffidavit, ANewCaseListsNothingAndTotalsZero) {
    const FinancialAffidavitText doc = AffidavitFixture().Compose();
    const std::string& text = doc.text;
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20 Real Estate \tab - None\par)"));
    for (const char* heading : {"Vehicles", "Life Insurance", "Securities", "Cash and Bank Accounts",
                                "Household Contents", "Pensions", "Lawyer Retainer Fee", "Other Assets"}) {
        EXPECT_TRUE(Contains(text, std::string(R"(\plain\f0\fs20 )") + heading + R"( \tx3440\tab - None\par)"));
    }
    EXPECT_TRUE(Contains(text, R"(\pard \pard \tqr\tx4000\plain\f0\fs20 TOTAL ASSETS:\tab $0.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tqr\tx4000\plain\f0\fs20 TOTAL OTHER DEBTS:\tab $0.00\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tqr\tx4000\plain\f0\fs20 NET WORTH:\tab $0.00\par\par)"));
    EXPECT_TRUE(Contains(text, "             None\\par\\par"));
    EXPECT_TRUE(Contains(text, R"(\tab TOTAL MONTHLY EXPENSES:\tab $0.00\par)"));
    EXPECT_TRUE(Contains(text, R"(Monthly Payment\tab Balance Due\par)" "\r\n" R"(None\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20\tab PAYMENTS AND OTHER DEBTS:\tab $0.00\par)"));
    EXPECT_TRUE(Lacks(text, "AFFIANT REQUESTS"));
    EXPECT_EQ(doc.totalAssets, 0);
}

TEST(FinancialAffidavit, PrintsAssetsWithTheirNetValuesAndTotals) {
    AffidavitFixture f;
    auto& lines = f.c.affidavit.assetLines;
    lines[static_cast<int>(AssetCategory::realEstate)].lines = {AssetLine("Home", 'H', "850.00", "620.00")};
    lines[static_cast<int>(AssetCategory::vehicles)].lines = {AssetLine("Boat", 'J', "Unknown", ""),
                                                              AssetLine("pickup", 'W', "12500.00", "")};
    lines[static_cast<int>(AssetCategory::otherDebts)].lines = {AssetLine("Visa", 'J', "0.00", "5000.00")};
    const FinancialAffidavitText doc = f.Compose();
    const std::string row = R"(\pard \tx4000\tqr\tx5800\tqr\tx7500\tqr\tx9200\plain\f0\fs20 )";
    EXPECT_TRUE(Contains(doc.text, R"(\plain\f0\fs20 Real Estate \par)" "\r\n" + row +
                                       R"(Home\tab H\tab 850.00\tab 620.00\tab 230.00\par)" "\r\n" + kRule));
    // Fields that are not numbers print as held, spaces included.
    EXPECT_TRUE(Contains(doc.text, row + R"(Boat\tab J\tab     Unknown\tab             \tab 0.00\par)"));
    EXPECT_TRUE(Contains(doc.text, row + R"(pickup\tab W\tab 12,500.00\tab             \tab 12,500.00\par)"));
    EXPECT_TRUE(Contains(doc.text, R"(TOTAL ASSETS:\tab $12,730.00\par\par)"));
    EXPECT_TRUE(Contains(doc.text, R"(Less Other Debts\par)" "\r\n" R"(\par)" "\r\n" + row +
                                       R"(Visa\tab J\tab 0.00\tab 5,000.00\tab -5,000.00\par)"));
    EXPECT_TRUE(Contains(doc.text, R"(TOTAL OTHER DEBTS:\tab $5,000.00\par\par)"));
    EXPECT_TRUE(Contains(doc.text, R"(NET WORTH:\tab $7,730.00\par\par)"));
    EXPECT_DOUBLE_EQ(doc.totalAssets, 12730);
}

TEST(FinancialAffidavit, ListsPensionsBeforeTheRetainerFeesAndOtherAssets) {
    AffidavitFixture f;
    f.c.affidavit.assetLines[static_cast<int>(AssetCategory::pensionAccounts)].lines = {
        AssetLine("IPERS", 'H', "4000.00", "")};
    f.c.affidavit.attorneyRetainerFee[Index(Party::NC)] = "1500";
    const FinancialAffidavitText doc = f.Compose();
    const auto pensions = doc.text.find("Pensions \\par");
    const auto fees = doc.text.find("Lawyer Retainer Fee \\par");
    const auto other = doc.text.find("Other Assets \\tx3440");
    ASSERT_NE(pensions, std::string::npos);
    ASSERT_NE(fees, std::string::npos);
    EXPECT_LT(pensions, fees);
    EXPECT_LT(fees, other);
    EXPECT_TRUE(Contains(doc.text, R"(Lawyer Retainer Fee \par)" "\r\n"
                                   R"(\pard \tx4000\tqr\tx5800\tqr\tx7500\tqr\tx9200)" "\r\n"
                                   R"(\plain\f0\fs20\tab H\tab 1500.00\tab 0.00\tab 1500.00\par)"));
    EXPECT_TRUE(Lacks(doc.text, R"(\tab W\tab)"));
    EXPECT_TRUE(Contains(doc.text, R"(TOTAL ASSETS:\tab $5,500.00\par\par)"));
    EXPECT_DOUBLE_EQ(doc.totalAssets, 5500);
}

struct CaptionCase {
    const char* petitioner;
    const char* caption;
    const char* petitionerLine;
    const char* respondentLine;
};

class AffidavitCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(AffidavitCaption, NamesThePartiesByTheirRoles) {
    AffidavitFixture f;
    f.c.forms.petitionerParty = GetParam().petitioner;
    f.c.forms.docketNumber = "CE-77";
    const std::string text = f.Text();
    EXPECT_TRUE(Contains(text, std::string(R"(\ql\qc IN RE THE MARRIAGE OF )") + GetParam().caption + R"(\par\par)"));
    EXPECT_TRUE(Contains(text, std::string("\r\n") + GetParam().petitionerLine + R"(,\par\par)" "\r\n"
                               R"(\pard \tx2000\tx5000\plain\f0\fs20\tab Petitioner,\tab CE-77\par\par)"));
    EXPECT_TRUE(Contains(text, std::string(R"(and Concerning,\par\par)" "\r\n ") + GetParam().respondentLine +
                                   R"(,\par)"));
}

INSTANTIATE_TEST_SUITE_P(
    Petitioners, AffidavitCaption,
    ::testing::Values(CaptionCase{"NC", "JOHN SMITH AND MARY SMITH", "JOHN SMITH", "MARY SMITH"},
                      CaptionCase{"C", "MARY SMITH AND JOHN SMITH", "MARY SMITH", "JOHN SMITH"},
                      // An empty value counts as the custodial parent, as everywhere else.
                      CaptionCase{"", "MARY SMITH AND JOHN SMITH", "MARY SMITH", "JOHN SMITH"},
                      CaptionCase{"X", "", "", "JOHN SMITH"}));

TEST(FinancialAffidavit, SwearsInTheAffiantsNameAsTypedAndEscaped) {
    AffidavitFixture f;
    f.c.forms.petitionerParty = "C";
    f.c.forms.representedRole = "Respondent";
    f.c.parent(Party::NC).name = "Zoë O'Brien {Jr.}";
    f.c.forms.countyWhereFiling = "black hawk";
    const std::string text = f.Text();
    EXPECT_TRUE(Contains(text, R"(\qc \plain\f0\fs20\qc IN THE IOWA DISTRICT COURT FOR BLACK HAWK COUNTY\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx720\plain\f0\fs20\tab I, Zo\'eb O'Brien \{Jr.\}, the Respondent in the)"
                               R"( above-entitled matter, being first duly sworn)"));
    EXPECT_TRUE(Contains(text, R"(as of the 1st day of January, 2004.\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx5000\plain\f0\fs20\tab Zo\'eb O'Brien \{Jr.\}\par\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Subscribed and sworn to before me by the said Zo\'eb O'Brien \{Jr.\} on)"
                               R"( this 3rd day of March, 2004.\par\par\par)"));
    EXPECT_TRUE(Contains(text, R"( O'BRIEN \{JR.\},\par)"));
    EXPECT_TRUE(testing::BracesBalanced(text));
}

TEST(FinancialAffidavit, EmptyRoleSwearsAsThePetitioner) {
    AffidavitFixture f;
    f.c.forms.petitionerParty = "NC";
    f.c.forms.representedRole.clear();
    const std::string text = f.Text();
    EXPECT_TRUE(Contains(text, R"(\tab I, John Smith, the Petitioner in the above-entitled matter)"));
    EXPECT_TRUE(Contains(text, R"(\tab Subscribed and sworn to before me by the said John Smith on)"));
}

TEST(FinancialAffidavit, PrintsEachParentsIncomeAndDeductions) {
    AffidavitFixture f;
    f.c.forms.party(Party::C).employers[0].name = "Acme";
    f.c.forms.party(Party::C).employers[1].name = "Nightshift {2}";
    PartyResults& cp = f.r.of(Party::C);
    cp.guidelineGrossIncome = 24000;
    cp.federalEic = 1200;
    cp.netMonthlyIncome = 1800;
    cp.additionalDependentsDeduction = 1278;
    cp.federalTax = 1200;
    cp.exemptionCount = 2;
    f.c.parent(Party::C).unionDues = "240.00";
    f.c.affidavit.disabilityUnemploymentInsurance[Index(Party::C)] = "25.00";
    f.c.affidavit.otherDeductions[Index(Party::C)][0] = {"Garnishment", "100.00"};
    f.c.affidavit.otherDeductions[Index(Party::C)][1] = {"Nothing", "0.00"};
    f.r.of(Party::NC).exemptionCount = 3;
    f.r.of(Party::NC).netMonthlyIncome = 2500;
    const std::string text = f.Text();
    const std::string deduction = R"(\pard \tqr\tx2300\tx2450\plain\f0\fs20\tab )";
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\f0\fs20 A.\tab Income sources for Mary Smith\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\tx1440\plain\f0\fs20\tab Source:\tab Acme\par)" "\r\n"
                               R"(\plain\f0\fs20\tab\tab Nightshift \{2\}\par)" "\r\n" R"(\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Gross:\tab $2,100.00\tab per month (includes Earned Income Credit)\par)"));
    // 1800 - 25 - 100 - 0 + 1278 / 12
    EXPECT_TRUE(Contains(text, R"(\tab Net:\tab $1,781.50\tab per month\par)"));
    EXPECT_TRUE(Contains(text, deduction + R"(100.00\tab Federal Tax with self plus 1 dependent exemption\par)"));
    EXPECT_TRUE(Contains(text, deduction + R"(20.00\tab Union Dues\par)"));
    EXPECT_TRUE(Contains(text, deduction + R"(25.00\tab Disability and Unemployment Insurance\par)"));
    EXPECT_TRUE(Contains(text, deduction + R"(100.00\tab Garnishment\par)"));
    EXPECT_TRUE(Lacks(text, "Nothing"));
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\f0\fs20 B.\tab Income Sources for John Smith\par\par)"));
    EXPECT_TRUE(Contains(text, deduction + R"(0.00\tab Federal Tax with self plus 2 dependent exemptions\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Net:\tab $2,500.00\tab per month\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Gross:\tab $0.00\tab per month\par)"));
}

TEST(FinancialAffidavit, PrintsResidentialArrangementsAsTyped) {
    AffidavitFixture f;
    f.c.affidavit.childrenPhysicalCare = "Mother\\grandmother";
    const std::string text = f.Text();
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\plain\f0\fs20 C.\tab Residential Arrangements\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Are both spouses living in the same dwelling? No\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20\tab   Mother\\grandmother\par\par)"));
    EXPECT_TRUE(Contains(text, R"(\tab Do the children reside in the family dwelling or elsewhere? Family)"
                               R"( Dwelling\par\par)"));
}

TEST(FinancialAffidavit, PrintsExpensesAboveZeroWithADollarOnTheFirstHouseholdLine) {
    AffidavitFixture f;
    auto& expenses = f.c.affidavit.expenseLines;
    expenses[static_cast<int>(ExpenseCategory::household)].lines = {ExpenseLine("House Payment or Rent", "650.00"),
                                                                     ExpenseLine("Lawn Care", "0.00"),
                                                                     ExpenseLine("Telephone", "45.00")};
    expenses[static_cast<int>(ExpenseCategory::miscellaneous)].lines = {ExpenseLine("Storage {unit}", "1250.00")};
    const std::string text = f.Text();
    const std::string row = R"(\pard \tx360\tqr\tx6000\plain\f0\fs20\tab )";
    EXPECT_TRUE(Contains(text, row + "House Payment or Rent         " + R"(\tab $650.00\par)"));
    EXPECT_TRUE(Contains(text, row + "Telephone                     " + R"(\tab 45.00\par)"));
    EXPECT_TRUE(Contains(text, row + R"(Storage \{unit\}                )" + R"(\tab 1,250.00\par)"));
    EXPECT_TRUE(Lacks(text, "Lawn Care"));
    EXPECT_TRUE(Lacks(text, "             None"));
    EXPECT_TRUE(Contains(text, R"(\tab TOTAL MONTHLY EXPENSES:\tab $1,945.00\par)"));
}

TEST(FinancialAffidavit, PrintsInstallmentsWithADollarOnTheFirstLine) {
    AffidavitFixture f;
    f.c.affidavit.installmentLines.lines = {InstallmentLine("Car loan", "250.00", "5000.00"),
                                            InstallmentLine("Furniture", "40.00", "1200.00"),
                                            InstallmentLine("Dentist", "", "")};
    const std::string text = f.Text();
    EXPECT_TRUE(Contains(text, "\\plain\\f0\\fs20\\tab Car loan                      \\tab $250.00\\tab $5,000.00\\par"));
    EXPECT_TRUE(Contains(text, "\\plain\\f0\\fs20\\tab Furniture                     \\tab 40.00\\tab 1,200.00\\par"));
    EXPECT_TRUE(Contains(text, "\\tab Dentist                       \\tab           \\tab           \\par"));
    EXPECT_TRUE(Lacks(text, R"(None\par\par)" "\r\n" R"(\pard \tx360\tqr\tx6000\plain\f0\fs20\tab TOTAL BALANCE)"));
    EXPECT_TRUE(Contains(text, R"(\plain\f0\fs20\tab PAYMENTS AND OTHER DEBTS:\tab $6,200.00\par)"));
}

TEST(FinancialAffidavit, PrintsOnlyTheRequestsAboveZero) {
    AffidavitFixture f;
    f.c.affidavit.affiantRequestedChildSupport = "450.00";
    f.c.affidavit.affiantRequestedAttorneyFees = "1500";
    const std::string text = f.Text();
    EXPECT_TRUE(Contains(text, R"(\pard \tx360\tqr\tx2000\tx2150\plain\f0\fs20 AFFIANT REQUESTS:\par)" "\r\n"
                               R"(\par)" "\r\n"
                               R"(\plain\f0\fs20\tab\tab $450.00\tab per month child support\par)" "\r\n"
                               R"(\plain\f0\fs20\tab\tab $1,500.00\tab per month attorney fees\par)"));
    EXPECT_TRUE(Lacks(text, "alimony"));
}

}  // namespace
}  // namespace qm
