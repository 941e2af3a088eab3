/*
 * Tests composing the fixed-column text lines of affidavit assets, expenses and installments, and
 * reading them back into their fields. Asset lines pad the description to 30 columns, centre a
 * one-letter ownership code and right-align the two values; expense lines right-align a formatted
 * amount after the description. Further tests cover how the record's lists are sorted, which lists
 * count as held, what ResetAffidavit restores, and the suggested items and captions of each
 * category.
 */
#include "case/affidavit_lines.h"

#include <gtest/gtest.h>

#include "case/affidavit_categories.h"
#include "case/affidavit_reset.h"

namespace qm {
namespace {

// Builds the padding of the expected lines.
std::string Spaces(std::size_t n) { return std::string(n, ' '); }

TEST(AffidavitLines, AssetLineColumns) {
    const std::string line = composeAssetLine("Home", "Husband", "850.00", "620.00");
    // The widths are 30 for the description, 5 for the centred code, 12 for the market value with
    // one trailing space and 11 for the encumbrance, 58 columns in all.
    EXPECT_EQ(line, "Home" + Spaces(26) + "  H  " + Spaces(5) + "850.00 " + Spaces(5) + "620.00");
    EXPECT_EQ(line.size(), kAssetLineLength);
}

TEST(AffidavitLines, OwnershipChoicesMapToCodes) {
    struct Case {
        const char* choice;
        const char* column33;
    };
    for (const Case& c : {Case{"Joint", "J"}, Case{"Husband", "H"}, Case{"Wife", "W"},
                          Case{"With Child", "C"}, Case{"With 3rd Party", "T"}, Case{"joint", " "},
                          Case{"", " "}}) {
        const std::string line = composeAssetLine("Car", c.choice, "1.00", "");
        // Column 33 is index 32: 30 description columns and the two spaces before the code.
        EXPECT_EQ(line.substr(32, 1), c.column33) << c.choice;
        EXPECT_EQ(line.size(), kAssetLineLength) << c.choice;
    }
}

TEST(AffidavitLines, ExpenseLineFormatsTheAmount) {
    struct Case {
        const char* amount;
        std::string column31to39;
    };
    for (const Case& c : {Case{"12", "    12.00"}, Case{"0.00", "     0.00"},
                          Case{"abc", "      abc"}, Case{"", Spaces(9)}}) {
        const std::string line = composeExpenseLine("  Rent ", c.amount);
        // The description is trimmed of its spaces before being padded to 30 columns.
        EXPECT_EQ(line, "Rent" + Spaces(26) + c.column31to39) << c.amount;
    }
}

TEST(AffidavitLines, InstallmentLineColumns) {
    const std::string line = composeInstallmentLine("Visa", "45.00", "1200.00");
    // Here the widths are 30, 2 spaces, 12 for the payment with two trailing spaces and 10 for the
    // balance, 54 in all.
    EXPECT_EQ(line, "Visa" + Spaces(26) + "  " + Spaces(5) + "45.00  " + Spaces(3) + "1200.00");
    EXPECT_EQ(line.size(), kInstallmentLineLength);
    // Empty fields still pad the line to its full length.
    EXPECT_EQ(composeInstallmentLine("Loan", "", "").size(), kInstallmentLineLength);
}

TEST(AffidavitLines, LinesReadBackToTheirFields) {
    const AssetLineFields asset =
        readAssetLine(composeAssetLine(" Family farm ", "With 3rd Party", "Unknown", "12500.00"));
    EXPECT_EQ(asset.description, "Family farm");
    EXPECT_EQ(asset.ownershipCode, "T");
    EXPECT_EQ(OwnershipChoiceOf(asset.ownershipCode), "With 3rd Party");
    EXPECT_EQ(asset.marketValue, "Unknown");
    EXPECT_EQ(asset.encumbrance, "12500.00");

    const ExpenseLineFields expense = readExpenseLine(composeExpenseLine("Day Care", "310"));
    EXPECT_EQ(expense.description, "Day Care");
    // The amount reads back formatted, because composing the line turned "310" into "310.00".
    EXPECT_EQ(expense.amount, "310.00");

    const InstallmentLineFields installment =
        readInstallmentLine(composeInstallmentLine("Car loan", "250.00", ""));
    EXPECT_EQ(installment.description, "Car loan");
    EXPECT_EQ(installment.monthlyPayment, "250.00");
    EXPECT_EQ(installment.balanceDue, "");
}

TEST(AffidavitLines, MillionDollarExpenseComesBackWhole) {
    const std::string line = composeExpenseLine("Boat", "1000000.00");
    // "1000000.00" is ten characters, one wider than the 9-column field, so the line grows by one
    // and the reader still returns the whole amount.
    EXPECT_EQ(line.size(), kExpenseLineLength + 1);
    EXPECT_EQ(readExpenseLine(line).amount, "1000000.00");
}

TEST(AffidavitLines, AssetAndExpenseListsSortIgnoringCase) {
    AffidavitRecord a;
    const std::string pickup = composeAssetLine("pickup", "Joint", "9000.00", "0.00");
    const std::string boat = composeAssetLine("Boat", "Joint", "4000.00", "0.00");
    SetAssetLines(a, AssetCategory::vehicles, {pickup, boat});
    // Ignoring case, "Boat" sorts before "pickup" although they were given the other way round.
    EXPECT_EQ(AssetLines(a, AssetCategory::vehicles).lines, (std::vector<std::string>{boat, pickup}));
    EXPECT_TRUE(AssetLines(a, AssetCategory::vehicles).held);
    // Setting lines marks only that category as held.
    EXPECT_FALSE(AssetLines(a, AssetCategory::realEstate).held);

    SetExpenseLines(a, ExpenseCategory::medical, {"zinc", "Aspirin", "bandages"});
    EXPECT_EQ(ExpenseLines(a, ExpenseCategory::medical).lines,
              (std::vector<std::string>{"Aspirin", "bandages", "zinc"}));
}

TEST(AffidavitLines, InstallmentsKeepTheirOrderAndEmptyListsAreHeld) {
    AffidavitRecord a;
    SetInstallmentLines(a, {"z", "a"});
    // Installment lines keep the order given.
    EXPECT_EQ(a.InstallmentLines.lines, (std::vector<std::string>{"z", "a"}));
    SetAssetLines(a, AssetCategory::otherDebts, {});
    // Setting an empty list still marks the category held.
    EXPECT_TRUE(AssetLines(a, AssetCategory::otherDebts).held);
    EXPECT_TRUE(AssetLines(a, AssetCategory::otherDebts).lines.empty());
}

TEST(AffidavitLines, NewCaseEmptiesListsAndDatesTheFirstOfJanuary) {
    AffidavitRecord a;
    SetAssetLines(a, AssetCategory::realEstate, {"x"});
    SetExpenseLines(a, ExpenseCategory::household, {"y"});
    SetInstallmentLines(a, {"z"});
    a.attorneyRetainerFee = {"1", "2"};
    a.spousesShareDwelling = "Yes";
    a.assetEntry.ownership = "Wife";
    a.expenseCategoryEdited[3] = true;

    // The reset must clear every list, flag and default set above.
    ResetAffidavit(a);
    for (const LineList& l : a.AssetLines) EXPECT_EQ(l, LineList{});
    for (const LineList& l : a.ExpenseLines) EXPECT_EQ(l, LineList{});
    EXPECT_EQ(a.InstallmentLines, LineList{});
    // A new case dates both forms with the texts January, 1st, 2004.
    const DateTexts newCase{"January", "1st", "2004"};
    EXPECT_EQ(a.financialStatusDate, newCase);
    EXPECT_EQ(a.swornDate, newCase);
    EXPECT_EQ(a.attorneyRetainerFee[0], "");
    EXPECT_EQ(a.spousesShareDwelling, "No");
    EXPECT_EQ(a.childrenResidence, "Family Dwelling");
    EXPECT_EQ(a.assetEntry.ownership, "Joint");
    EXPECT_FALSE(a.expenseCategoryEdited[3]);
}

TEST(AffidavitCategories, SuggestedItemsAreZeroAmountLines) {
    const auto household = SuggestedExpenseLines(ExpenseCategory::household);
    ASSERT_EQ(household.size(), 10u);
    // "House Payment or Rent" is 21 characters, so 14 spaces bring the 4-character "0.00" to
    // column 39, the end of the 30 plus 9 expense columns.
    EXPECT_EQ(household.front(), "House Payment or Rent" + Spaces(14) + "0.00");
    EXPECT_EQ(household.back(), "Telephone" + Spaces(26) + "0.00");
    EXPECT_EQ(SuggestedExpenseItems(ExpenseCategory::personalIncidental).size(), 8u);
    EXPECT_EQ(SuggestedExpenseItems(ExpenseCategory::monetaryLegalBanking).back(),
              "Tax Preparation / Accounting");
    // The miscellaneous category has no suggested items.
    EXPECT_TRUE(SuggestedExpenseLines(ExpenseCategory::miscellaneous).empty());
}

TEST(AffidavitCategories, CaptionsAndHeadings) {
    EXPECT_STREQ(AssetCategoryCaption(AssetCategory::pensionAccounts), "PENSION'S, KEOGH'S, IRA'S");
    EXPECT_STREQ(AssetCategoryHeading(AssetCategory::pensionAccounts), "Pensions");
    EXPECT_STREQ(AssetCategoryHeading(AssetCategory::otherDebts), "Less Other Debts");
    EXPECT_STREQ(ExpenseCategoryCaption(ExpenseCategory::miscellaneous),
                 "Miscellaneous (Any Other Expenses)");
}

}  // namespace
}  // namespace qm
