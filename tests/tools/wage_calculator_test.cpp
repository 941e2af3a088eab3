// The wage calculator's figures.
#include <gtest/gtest.h>

#include "tools/wage_calculator.h"

namespace qm {
namespace {

// 40 hours at 12.50 and 5 at 18.75 each week over 52 weeks: 26000 plus 4875 makes 30875;
// unreadable entries count as 0.
TEST(WageCalculator, RegularAndOvertimeMakeTheYearlyIncome) {
    const WageEntries entries{"40", "12.50", "5", "18.75"};
    EXPECT_DOUBLE_EQ(YearlyWageIncome(entries), 30875.0);
    EXPECT_EQ(YearlyWageIncomeText(entries), "$30,875.00");
    EXPECT_EQ(YearlyWageIncomeAmount(entries), "30875.00");
    EXPECT_EQ(TimeAndAHalfText("12.50"), "$18.75");
    EXPECT_EQ(YearlyWageIncomeText(WageEntries{"abc", "", "", ""}), "$0.00");
}

}  // namespace
}  // namespace qm
