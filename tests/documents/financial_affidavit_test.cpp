/*
 * Checks the composed financial affidavit by reading its RTF back as paragraphs and matching them
 * against expected lines. AffidavitFixture holds a case record and calculation results set by
 * hand. Each test changes a few fields, then Compose passes the pair to ComposeFinancialAffidavit
 * and Paragraphs splits the result. The line builders lay out asset, expense and installment
 * entries in the fixed-width columns that the composer parses, so their spacing is part of what is
 * tested. The paragraph helpers check a single line, a run of consecutive lines, or that some text
 * is absent.
 */
#include "documents/financial_affidavit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/document_paragraphs.h"
#include "support/rtf_checks.h"

namespace qm {
namespace {

using testing::Contains;
using testing::HasParagraph;
using testing::HasParagraphsInARow;
using testing::Lacks;
using testing::Paragraphs;
using Texts = std::vector<std::string>;

// The rule under each block of assets.
const std::string kRule(83, '_');

// True when some paragraph begins with start. It is used where the tail of a line varies, or where
// only the absence of a prefix matters.
bool AnyStartsWith(const Texts& paragraphs, std::string_view start) {
    return std::any_of(paragraphs.begin(), paragraphs.end(), [&](const std::string& p) { return p.starts_with(start); });
}

// Lines laid out as the affidavit screen composes them.
std::string AssetLine(const std::string& description, char owner, const std::string& market,
                      const std::string& encumbrance) {
    // Pads s on the left to n columns. s must be no wider than n, because the pad length is an
    // unsigned subtraction.
    const auto right = [](const std::string& s, std::size_t n) { return std::string(n - s.size(), ' ') + s; };
    // The description fills 30 columns, then come two spaces, the owner letter and two spaces. The
    // market value is right-aligned in 11 columns, and the encumbrance follows in 11 after one
    // space. For example, AssetLine("Home", 'H', "850.00", "620.00") gives Home, 26 spaces, two
    // spaces, H, two spaces, 5 spaces, 850.00, one space, 5 spaces and 620.00.
    return description + std::string(30 - description.size(), ' ') + "  " + owner + "  " + right(market, 11) + " " +
           right(encumbrance, 11);
}
std::string ExpenseLine(const std::string& description, const std::string& amount) {
    // The description fills 30 columns and the amount is right-aligned in 9. The composer keeps
    // the padded description: House Payment or Rent is 21 characters, so it prints followed by 9
    // spaces.
    return description + std::string(30 - description.size(), ' ') + std::string(9 - amount.size(), ' ') + amount;
}
std::string InstallmentLine(const std::string& description, const std::string& payment, const std::string& balance) {
    // The description fills 30 columns, then payment and balance are each right-aligned in 10
    // columns after two spaces. An empty value becomes 10 spaces, which the composer prints as
    // held.
    return description + std::string(30 - description.size(), ' ') + "  " + std::string(10 - payment.size(), ' ') +
           payment + "  " + std::string(10 - balance.size(), ' ') + balance;
}

// A new case: names, roles and the new-case dates, nothing else entered.
struct AffidavitFixture {
    // The case as entered on the screens.
    CaseRecord c;
    // Results set by hand here, so each test controls every figure the affidavit prints.
    CalcResults r;

    AffidavitFixture() {
        c.parent(Party::NC).name = "John Smith";
        c.parent(Party::C).name = "Mary Smith";
        c.forms.petitionerParty = "C";
        c.forms.representedRole = "Petitioner";
        c.forms.countyWhereFiling = "Polk";
        c.affidavit.financialStatusDate = {"January", "1st", "2004"};
        c.affidavit.swornDate = {"March", "3rd", "2004"};
        // One exemption per party makes the federal tax lines read as self only, unless a test
        // raises the count.
        for (const Party p : kParties) r.of(p).exemptionCount = 1;
    }

    // Composes from the current fields on every call, so changes made to c or r before a call are
    // always seen.
    FinancialAffidavitText Compose() const { return ComposeFinancialAffidavit({c, r}); }
    std::string Text() const { return Compose().text; }
    // The paragraphs as the court reads them.
    Texts Read() const { return Paragraphs(Text()); }
};

TEST(FinancialAffidavit, StartsWithHeaderFontTableAndPageSetupAsSeparateLines) {
    const std::string text = AffidavitFixture().Text();
    const std::string expected =
        "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n{\\f0\\fswiss \\fcharset0 \\fprq2 Arial;}\r\n}\r\n"
        "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
        "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere\r\n \\fs20 \r\n";
    // Compares only the prefix, so the check does not depend on the body that follows.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_TRUE(testing::BracesBalanced(text));
    // The rule under an asset block is centered at size 20, and the next block switches to size
    // 16.
    EXPECT_TRUE(Contains(text, R"(\pard)" "\r\n" R"(\plain\f0\fs20\qc )" + std::string(83, '_') + R"(\par)" "\r\n"
                               R"(\plain\f0\fs16 )"));
    // The last character closes the outer group, with no line break after it.
    EXPECT_EQ(text.back(), '}');
}

TEST(FinancialAffidavit, ANewCaseListsNothingAndTotalsZero) {
    const FinancialAffidavitText doc = AffidavitFixture().Compose();
    const Texts p = Paragraphs(doc.text);
    EXPECT_TRUE(HasParagraph(p, "Real Estate \t- None"));
    for (const char* heading : {"Vehicles", "Life Insurance", "Securities", "Cash and Bank Accounts",
                                "Household Contents", "Pensions", "Lawyer Retainer Fee", "Other Assets"}) {
        // An asset heading with no lines carries a tab and - None in its own paragraph.
        EXPECT_TRUE(HasParagraph(p, std::string(heading) + " \t- None"));
    }
    EXPECT_TRUE(HasParagraphsInARow(p, {"TOTAL ASSETS:\t$0.00", ""}));
    EXPECT_TRUE(HasParagraphsInARow(p, {"TOTAL OTHER DEBTS:\t$0.00", "", "NET WORTH:\t$0.00", ""}));
    // This indented None marks the empty expense list. It disappears once any expense above zero
    // is entered.
    EXPECT_TRUE(HasParagraphsInARow(p, {"             None", ""}));
    EXPECT_TRUE(HasParagraph(p, "\tTOTAL MONTHLY EXPENSES:\t$0.00"));
    // The installment list prints None directly under its column header row.
    EXPECT_TRUE(HasParagraphsInARow(p, {"\t\tMonthly Payment\tBalance Due", "None", ""}));
    EXPECT_TRUE(HasParagraph(p, "\tPAYMENTS AND OTHER DEBTS:\t$0.00"));
    // With every request at zero, the whole requests block is left out.
    EXPECT_TRUE(Lacks(doc.text, "AFFIANT REQUESTS"));
    EXPECT_EQ(doc.totalAssets, 0);
}

TEST(FinancialAffidavit, PrintsAssetsWithTheirNetValuesAndTotals) {
    AffidavitFixture f;
    auto& lines = f.c.affidavit.AssetLines;
    lines[static_cast<int>(AssetCategory::realEstate)].lines = {AssetLine("Home", 'H', "850.00", "620.00")};
    lines[static_cast<int>(AssetCategory::vehicles)].lines = {AssetLine("Boat", 'J', "Unknown", ""),
                                                              AssetLine("pickup", 'W', "12500.00", "")};
    lines[static_cast<int>(AssetCategory::otherDebts)].lines = {AssetLine("Visa", 'J', "0.00", "5000.00")};
    const FinancialAffidavitText doc = f.Compose();
    const Texts p = Paragraphs(doc.text);
    // The net value is market minus encumbrance, 850.00 - 620.00 = 230.00, and each category ends
    // with the rule.
    EXPECT_TRUE(HasParagraphsInARow(p, {"Real Estate ", "Home\tH\t850.00\t620.00\t230.00", kRule}));
    // Fields that are not numbers print as held, spaces included.
    EXPECT_TRUE(HasParagraph(p, "Boat\tJ\t    Unknown\t            \t0.00"));
    // Numeric fields are reformatted with thousands separators, so 12500.00 prints as 12,500.00.
    // With no encumbrance the net equals the market value.
    EXPECT_TRUE(HasParagraph(p, "pickup\tW\t12,500.00\t            \t12,500.00"));
    // 230.00 + 0.00 for the boat + 12,500.00 = 12,730.00. The debt line is not part of this total.
    EXPECT_TRUE(HasParagraphsInARow(p, {"TOTAL ASSETS:\t$12,730.00", ""}));
    // Debts use the same columns, so the net of a debt is negative: 0.00 - 5,000.00 = -5,000.00.
    EXPECT_TRUE(HasParagraphsInARow(p, {"Less Other Debts", "", "Visa\tJ\t0.00\t5,000.00\t-5,000.00"}));
    // Net worth is total assets minus other debts: 12,730.00 - 5,000.00 = 7,730.00.
    EXPECT_TRUE(HasParagraphsInARow(p, {"TOTAL OTHER DEBTS:\t$5,000.00", "", "NET WORTH:\t$7,730.00", ""}));
    // totalAssets returns the same asset total to the caller, with the debts excluded.
    EXPECT_DOUBLE_EQ(doc.totalAssets, 12730);
}

TEST(FinancialAffidavit, ListsPensionsBeforeTheRetainerFeesAndOtherAssets) {
    AffidavitFixture f;
    f.c.affidavit.AssetLines[static_cast<int>(AssetCategory::pensionAccounts)].lines = {
        AssetLine("IPERS", 'H', "4000.00", "")};
    // The retainer fee is typed per party rather than as an asset line, and the composer turns it
    // into a line of its own block.
    f.c.affidavit.attorneyRetainerFee[Index(Party::NC)] = "1500";
    const FinancialAffidavitText doc = f.Compose();
    const Texts p = Paragraphs(doc.text);
    // The iterator comparisons below check the order of the three headings within the paragraph
    // list.
    const auto pensions = std::find(p.begin(), p.end(), "Pensions ");
    const auto fees = std::find(p.begin(), p.end(), "Lawyer Retainer Fee ");
    const auto other = std::find(p.begin(), p.end(), "Other Assets \t- None");
    ASSERT_NE(pensions, p.end());
    ASSERT_NE(fees, p.end());
    EXPECT_LT(pensions, fees);
    EXPECT_LT(fees, other);
    // The noncustodial fee prints under owner H with a 0.00 encumbrance. It is shown as 1500.00,
    // without a thousands separator.
    EXPECT_TRUE(HasParagraphsInARow(p, {"Lawyer Retainer Fee ", "\tH\t1500.00\t0.00\t1500.00", kRule}));
    // The custodial fee is empty, so no W line is made for it.
    EXPECT_FALSE(AnyStartsWith(p, "\tW\t"));
    // 4,000.00 for the pension + 1,500.00 for the fee = 5,500.00, so retainer fees count toward
    // total assets.
    EXPECT_TRUE(HasParagraphsInARow(p, {"TOTAL ASSETS:\t$5,500.00", ""}));
    EXPECT_DOUBLE_EQ(doc.totalAssets, 5500);
}

// One caption case: the petitioner party code, then the expected caption, petitioner line and
// respondent line.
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
    // The caption names the petitioner first in upper case. The docket number follows the
    // Petitioner role line, and the respondent line begins with a space.
    EXPECT_TRUE(HasParagraphsInARow(f.Read(), {std::string("IN RE THE MARRIAGE OF ") + GetParam().caption, "",
                                               std::string(GetParam().petitionerLine) + ",", "",
                                               "\tPetitioner,\tCE-77", "", "and Concerning,", "",
                                               std::string(" ") + GetParam().respondentLine + ","}));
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
    // The custodial parent petitions and the represented role is Respondent, so the noncustodial
    // parent swears. The braces check RTF escaping.
    f.c.parent(Party::NC).name = "Zoë O'Brien {Jr.}";
    // The county is typed in lower case and is upper-cased in the court line.
    f.c.forms.countyWhereFiling = "black hawk";
    const std::string text = f.Text();
    const Texts p = Paragraphs(text);
    // The header's space before "\fs20" is the caption's first character.
    EXPECT_TRUE(HasParagraphsInARow(p, {" IN THE IOWA DISTRICT COURT FOR BLACK HAWK COUNTY", ""}));
    const std::string oath = testing::ParagraphWith(text, "being first duly sworn");
    // The oath names the affiant as typed and states the represented role.
    EXPECT_TRUE(oath.starts_with("\tI, Zoë O'Brien {Jr.}, the Respondent in the above-entitled matter, being "
                                 "first duly sworn"));
    // The oath ends with the financial status date, given as day, month and year.
    EXPECT_TRUE(oath.ends_with("as of the 1st day of January, 2004."));
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tZoë O'Brien {Jr.}", "", ""}));
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tSubscribed and sworn to before me by the said Zoë O'Brien {Jr.} on "
                                        "this 3rd day of March, 2004.", "", ""}));
    // In the caption the respondent line holds the name as UpperCase turns it, with a leading
    // space and a trailing comma.
    EXPECT_TRUE(HasParagraph(p, " ZO\xc3\x8b O'BRIEN {JR.},"));
    // The typed braces must be escaped, or the group count would be off.
    EXPECT_TRUE(testing::BracesBalanced(text));
}

TEST(FinancialAffidavit, EmptyRoleSwearsAsThePetitioner) {
    AffidavitFixture f;
    f.c.forms.petitionerParty = "NC";
    f.c.forms.representedRole.clear();
    const std::string text = f.Text();
    const Texts p = Paragraphs(text);
    // With the noncustodial parent petitioning and no role given, that parent swears as Petitioner
    // in both the oath and the jurat.
    EXPECT_TRUE(AnyStartsWith(p, "\tI, John Smith, the Petitioner in the above-entitled matter"));
    EXPECT_TRUE(AnyStartsWith(p, "\tSubscribed and sworn to before me by the said John Smith on"));
}

TEST(FinancialAffidavit, PrintsEachParentsIncomeAndDeductions) {
    AffidavitFixture f;
    f.c.forms.party(Party::C).employers[0].name = "Acme";
    f.c.forms.party(Party::C).employers[1].name = "Nightshift {2}";
    PartyResults& cp = f.r.of(Party::C);
    // The annual gross of 24000 plus the 1200 credit gives (24000 + 1200) / 12 = 2,100.00 monthly.
    cp.guidelineGrossIncome = 24000;
    cp.federalEic = 1200;
    cp.netMonthlyIncome = 1800;
    cp.additionalDependentsDeduction = 1278;
    cp.federalTax = 1200;
    cp.exemptionCount = 2;
    // Union dues are annual: 240.00 / 12 prints as 20.00 per month.
    f.c.parent(Party::C).unionDues = "240.00";
    f.c.affidavit.disabilityUnemploymentInsurance[Index(Party::C)] = "25.00";
    f.c.affidavit.otherDeductions[Index(Party::C)][0] = {"Garnishment", "100.00"};
    // A deduction of zero is left off the form, so its description must not appear.
    f.c.affidavit.otherDeductions[Index(Party::C)][1] = {"Nothing", "0.00"};
    f.r.of(Party::NC).exemptionCount = 3;
    f.r.of(Party::NC).netMonthlyIncome = 2500;
    const std::string text = f.Text();
    const Texts p = Paragraphs(text);
    EXPECT_TRUE(HasParagraphsInARow(p, {"A.\tIncome sources for Mary Smith", "", "\tSource:\tAcme",
                                        "\t\tNightshift {2}", "",
                                        "\tGross:\t$2,100.00\tper month (includes Earned Income Credit)",
                                        // 1800 - 25 - 100 - 0 + 1278 / 12
                                        "\tNet:\t$1,781.50\tper month"}));
    // The federal tax is 1200 / 12 = 100.00 monthly. The exemption count includes the parent, so 2
    // reads as self plus 1 dependent, singular, and the noncustodial count of 3 reads as self plus
    // 2 exemptions.
    for (const char* deduction : {"\t100.00\tFederal Tax with self plus 1 dependent exemption", "\t20.00\tUnion Dues",
                                  "\t25.00\tDisability and Unemployment Insurance", "\t100.00\tGarnishment",
                                  "\t0.00\tFederal Tax with self plus 2 dependent exemptions"}) {
        EXPECT_TRUE(HasParagraph(p, deduction));
    }
    EXPECT_TRUE(Lacks(text, "Nothing"));
    EXPECT_TRUE(HasParagraphsInARow(p, {"B.\tIncome Sources for John Smith", ""}));
    // The other parent's net comes straight from netMonthlyIncome, with nothing deducted or added,
    // and the gross prints as 0.00.
    EXPECT_TRUE(HasParagraph(p, "\tNet:\t$2,500.00\tper month"));
    EXPECT_TRUE(HasParagraph(p, "\tGross:\t$0.00\tper month"));
}

// The net income counts the refundable credits, so the gross line does too
// and says which it includes.
TEST(FinancialAffidavit, GrossIncomeIncludesTheRefundableCreditsItNames) {
    struct Case {
        double eic;
        double additional;
        const char* gross;
    };
    // The monthly gross is (24000 + eic + additional) / 12, giving 2000, 2100, 2150 and 2250. The
    // note names only the credits above zero.
    for (const Case& c : {Case{0, 0, "\tGross:\t$2,000.00\tper month"},
                          Case{1200, 0, "\tGross:\t$2,100.00\tper month (includes Earned Income Credit)"},
                          Case{0, 1800, "\tGross:\t$2,150.00\tper month (includes Additional Child Tax Credit)"},
                          Case{1200, 1800, "\tGross:\t$2,250.00\tper month (includes Earned Income Credit and "
                                           "Additional Child Tax Credit)"}}) {
        AffidavitFixture f;
        PartyResults& cp = f.r.of(Party::C);
        cp.guidelineGrossIncome = 24000;
        cp.federalEic = c.eic;
        cp.additionalChildTaxCredit = c.additional;
        // Streaming the expected line into the failure output names the case that failed.
        EXPECT_TRUE(HasParagraph(f.Read(), c.gross)) << c.gross;
    }
}

TEST(FinancialAffidavit, PrintsResidentialArrangementsAsTyped) {
    AffidavitFixture f;
    // A single backslash in the typed value must survive RTF escaping and read back unchanged.
    f.c.affidavit.childrenPhysicalCare = "Mother\\grandmother";
    const Texts p = f.Read();
    EXPECT_TRUE(HasParagraphsInARow(p, {"C.\tResidential Arrangements", ""}));
    // Answers left untouched keep their defaults: No for a shared dwelling, and Family Dwelling
    // for the children.
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tAre both spouses living in the same dwelling? No", ""}));
    EXPECT_TRUE(HasParagraphsInARow(p, {"\t  Mother\\grandmother", ""}));
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tDo the children reside in the family dwelling or elsewhere? Family Dwelling", ""}));
}

TEST(FinancialAffidavit, PrintsExpensesAboveZeroWithADollarOnTheFirstHouseholdLine) {
    AffidavitFixture f;
    auto& expenses = f.c.affidavit.ExpenseLines;
    expenses[static_cast<int>(ExpenseCategory::household)].lines = {ExpenseLine("House Payment or Rent", "650.00"),
                                                                     ExpenseLine("Lawn Care", "0.00"),
                                                                     ExpenseLine("Telephone", "45.00")};
    expenses[static_cast<int>(ExpenseCategory::miscellaneous)].lines = {ExpenseLine("Storage {unit}", "1250.00")};
    const std::string text = f.Text();
    const Texts p = Paragraphs(text);
    // Only the first household line gets a dollar sign, and the padded description is kept before
    // the tab.
    EXPECT_TRUE(HasParagraph(p, "\tHouse Payment or Rent         \t$650.00"));
    EXPECT_TRUE(HasParagraph(p, "\tTelephone                     \t45.00"));
    // The miscellaneous block starts without a dollar sign. Its amount gains a separator, and the
    // escaped braces read back as typed.
    EXPECT_TRUE(HasParagraph(p, "\tStorage {unit}                \t1,250.00"));
    // Lines at zero are dropped.
    EXPECT_TRUE(Lacks(text, "Lawn Care"));
    EXPECT_TRUE(Lacks(text, "             None"));
    // 650.00 + 45.00 + 1,250.00 = 1,945.00; the zero line adds nothing.
    EXPECT_TRUE(HasParagraph(p, "\tTOTAL MONTHLY EXPENSES:\t$1,945.00"));
}

TEST(FinancialAffidavit, PrintsInstallmentsWithADollarOnTheFirstLine) {
    AffidavitFixture f;
    f.c.affidavit.InstallmentLines.lines = {InstallmentLine("Car loan", "250.00", "5000.00"),
                                            InstallmentLine("Furniture", "40.00", "1200.00"),
                                            InstallmentLine("Dentist", "", "")};
    const std::string text = f.Text();
    const Texts p = Paragraphs(text);
    // The first installment prints a dollar sign in both columns. Blank payment and balance fields
    // keep their ten spaces.
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tCar loan                      \t$250.00\t$5,000.00",
                                        "\tFurniture                     \t40.00\t1,200.00",
                                        "\tDentist                       \t          \t          ", ""}));
    EXPECT_FALSE(HasParagraph(p, "None"));
    // Only the balances are summed, 5,000.00 + 1,200.00 + 0 = 6,200.00; the payments are not.
    EXPECT_TRUE(HasParagraphsInARow(p, {"\tTOTAL BALANCE DUE FOR INSTALLMENT", "\tPAYMENTS AND OTHER DEBTS:\t$6,200.00"}));
}

TEST(FinancialAffidavit, PrintsOnlyTheRequestsAboveZero) {
    AffidavitFixture f;
    f.c.affidavit.affiantRequestedChildSupport = "450.00";
    f.c.affidavit.affiantRequestedAttorneyFees = "1500";
    const std::string text = f.Text();
    // Each request is printed after two tabs with a formatted amount, so 1500 becomes $1,500.00.
    EXPECT_TRUE(HasParagraphsInARow(f.Read(), {"AFFIANT REQUESTS:", "", "\t\t$450.00\tper month child support",
                                               "\t\t$1,500.00\tper month attorney fees"}));
    // The alimony request is zero, so its line is omitted.
    EXPECT_TRUE(Lacks(text, "alimony"));
}

}  // namespace
}  // namespace qm
