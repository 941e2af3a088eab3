/*
 * Tests the money figures an affidavit derives from its lines. Each asset line's net value is its
 * market value less its encumbrance, with "Unknown" or empty values counted as zero. The asset
 * total and the net worth are taken across the categories and the retainer fees, and the monthly
 * expense total and the balance due are summed over the expense and installment lines.
 */
#include "case/affidavit_totals.h"

#include <gtest/gtest.h>

#include "case/affidavit_lines.h"

namespace qm {
namespace {

TEST(AffidavitTotals, NetValueOfAnAssetLine) {
    struct Case {
        const char* market;
        const char* encumbrance;
        double net;
    };
    // "Unknown" or an empty value counts as zero, so an unknown market value with a debt gives a
    // negative net value.
    for (const Case& c : {Case{"850.00", "620.00", 230.0}, Case{"Unknown", "100.00", -100.0},
                          Case{"1500.00", "", 1500.0}, Case{"", "Unknown", 0.0},
                          Case{"0.00", "5000.00", -5000.0}}) {
        EXPECT_DOUBLE_EQ(AssetNetValue(composeAssetLine("Item", "Joint", c.market, c.encumbrance)),
                         c.net)
            << c.market << " / " << c.encumbrance;
    }
}

TEST(AffidavitTotals, AssetsDebtsAndNetWorth) {
    AffidavitRecord a;
    SetAssetLines(a, AssetCategory::realEstate, {composeAssetLine("Home", "Husband", "850.00", "620.00")});
    SetAssetLines(a, AssetCategory::pensionAccounts, {composeAssetLine("IRA", "Wife", "Unknown", "")});
    SetAssetLines(a, AssetCategory::otherDebts, {composeAssetLine("Card", "Joint", "0.00", "5000.00")});
    a.attorneyRetainerFee = {"100.00", "50.00"};

    // The home nets 230, the IRA of unknown value adds nothing, and the retainer fees add 100 plus
    // 50; the card in other debts stays out of the total.
    EXPECT_DOUBLE_EQ(TotalAssets(a), 230.0 + 150.0);
    // The card nets -5,000, yet other debts total a positive 5,000, which net worth then
    // subtracts.
    EXPECT_DOUBLE_EQ(TotalOtherDebts(a), 5000.0);
    EXPECT_DOUBLE_EQ(NetWorth(a), 380.0 - 5000.0);
}

TEST(AffidavitTotals, ExpensesAndBalanceDue) {
    AffidavitRecord a;
    SetExpenseLines(a, ExpenseCategory::household, {composeExpenseLine("Rent", "700"),
                                                    composeExpenseLine("Lawn Care", "0.00")});
    SetExpenseLines(a, ExpenseCategory::miscellaneous, {composeExpenseLine("Refund", "-20.50"),
                                                        composeExpenseLine("Gifts", "abc")});
    SetInstallmentLines(a, {composeInstallmentLine("Visa", "45.00", "1200.00"),
                            composeInstallmentLine("Loan", "10.00", "")});
    // 700 plus 0 less 20.50, with the non-numeric "abc" counted as zero, gives 679.50.
    EXPECT_DOUBLE_EQ(TotalMonthlyExpenses(a), 679.5);
    // The loan's empty balance adds nothing to the 1,200 of the card.
    EXPECT_DOUBLE_EQ(TotalBalanceDue(a), 1200.0);
}

}  // namespace
}  // namespace qm
