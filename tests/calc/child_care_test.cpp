/*
 * Drives StepChildCare alone through a StepFixture, with the Iowa gross income and the taxes set
 * as if earlier steps had run. Each parameter row gives both parents the same inputs and checks
 * the computed and allowed credits, the Iowa refund and the net expense to within a cent. The rows
 * trace the limit on the qualifying expense, the federal rate by earned income, and the Iowa share
 * by Iowa gross income. They also cover each credit's cap by its own tax and how the four override
 * fields replace or force values.
 */
#include <gtest/gtest.h>

#include "calc/step_fixture.h"
#include "text/amount_text.h"

namespace qm {
namespace {

using testing::kCents;
using testing::StepFixture;

struct ChildCareCase {
    const char* name;
    // Inputs
    const char* expense;
    const char* childrenInCare;
    const char* wages;
    const char* selfEmployment;
    double stateGrossIncome;
    double federalTax;
    double stateTax;
    // Overrides: federal credit, state credit, refund, net expense
    const char* overrides[4];
    // Expected
    double federalComputed;
    double stateComputed;
    double federalCredit;
    double stateCredit;
    double refund;
    double netExpense;
};

class ChildCareTest : public ::testing::TestWithParam<ChildCareCase> {};

TEST_P(ChildCareTest, ComputesCreditsRefundAndNetExpense) {
    const ChildCareCase& c = GetParam();
    StepFixture f;
    // Both parents get identical inputs, so one expected row must hold for each.
    for (Party p : kParties) {
        f.parent(p).childCareExpense = c.expense;
        f.parent(p).childrenInChildCare = c.childrenInCare;
        f.parent(p).wageIncome = c.wages;
        f.parent(p).selfEmploymentIncome = c.selfEmployment;
        f.results(p).stateGrossIncome = c.stateGrossIncome;
        f.results(p).federalTax = c.federalTax;
        f.results(p).stateTax = c.stateTax;
        TaxOverrides& o = f.overrides(p);
        o.childCareFederalCreditOverride = c.overrides[0];
        o.childCareStateCreditOverride = c.overrides[1];
        o.childCareStateRefundOverride = c.overrides[2];
        o.childCareNetExpenseOverride = c.overrides[3];
    }
    for (Party p : kParties) {
        StepChildCare(f.ctx, p);
        const PartyResults& r = f.results(p);
        SCOPED_TRACE(std::string(c.name) + (p == Party::NC ? " (nc)" : " (c)"));
        // The step's expense must equal the number the expense text starts with.
        EXPECT_NEAR(r.childCareExpense, LeadingNumber(c.expense), kCents);
        EXPECT_NEAR(r.federalChildCareCreditComputed, c.federalComputed, kCents);
        EXPECT_NEAR(r.stateChildCareCreditComputed, c.stateComputed, kCents);
        EXPECT_NEAR(r.federalChildCareCredit, c.federalCredit, kCents);
        EXPECT_NEAR(r.stateChildCareCredit, c.stateCredit, kCents);
        EXPECT_NEAR(r.stateChildCareRefund, c.refund, kCents);
        EXPECT_NEAR(r.netChildCareExpense, c.netExpense, kCents);
    }
}

// In the first row, one child limits 3000 to 2400, and 27 % gives 648; Iowa allows 65 % of that,
// 421.20. The federal credit is cut to the tax of 500 and the Iowa credit to 100, and the excess
// of 321.20 is refunded, so the net is 3000 − 500 − 100 − 321.20 = 2078.80. Earnings of 10000 get
// 30 % and 10000.01 gets 29 %, Iowa gross 9999.99 gets 75 %, and a blank override forces 0 where
// an empty one computes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildCareTest,
    ::testing::Values(
        // Qualifying 2,400 at 27 % = 648, Iowa 65 % = 421.20.
        ChildCareCase{"refund beyond a small Iowa tax", "3000.00", "1", "15000.00", "", 15000,
                      500, 100, {"", "", "", ""}, 648, 421.20, 500, 100, 321.20, 2078.80},
        ChildCareCase{"no refund under a larger Iowa tax", "3000.00", "1", "15000.00", "", 15000,
                      500, 300, {"", "", "", ""}, 648, 421.20, 500, 300, 0, 2200},
        ChildCareCase{"Iowa tax 0 refunds the whole Iowa credit", "3000.00", "1", "15000.00", "",
                      15000, 500, 0, {"", "", "", ""}, 648, 421.20, 500, 0, 421.20, 2078.80},
        ChildCareCase{"no earnings, no credits", "3000.00", "1", "", "", 0, 0, 0,
                      {"", "", "", ""}, 0, 0, 0, 0, 0, 3000},
        ChildCareCase{"self-employment earns the credit", "3000.00", "2", "", "10000.00", 10000,
                      2000, 1000, {"", "", "", ""}, 900, 585, 900, 585, 0, 1515},
        // Two or more children: 4,800; earned 10,000.01 is in the 29 % row.
        ChildCareCase{"limit for two children", "6000.00", "3", "10000.01", "", 9999.99, 5000,
                      5000, {"", "", "", ""}, 1392, 1044, 1392, 1044, 0, 3564},
        ChildCareCase{"no limit without children in care", "10000.00", "0", "15000.00", "", 15000,
                      5000, 3000, {"", "", "", ""}, 2700, 1755, 2700, 1755, 0, 5545},
        ChildCareCase{"Iowa gross 40,000 gives no Iowa credit", "2400.00", "1", "40000.00", "",
                      40000, 5000, 3000, {"", "", "", ""}, 480, 0, 480, 0, 0, 1920},
        ChildCareCase{"Iowa gross 39,999.99 gives 40 %", "2400.00", "1", "40000.00", "",
                      39999.99, 5000, 3000, {"", "", "", ""}, 480, 192, 480, 192, 0, 1728},
        // A negative Iowa tax (large additional credit) allows its absolute value.
        ChildCareCase{"negative Iowa tax", "3000.00", "1", "15000.00", "", 15000, 500, -100,
                      {"", "", "", ""}, 648, 421.20, 500, 100, 521.20, 1878.80},
        ChildCareCase{"net expense override without expense", "", "0", "15000.00", "", 15000,
                      500, 100, {"", "", "", "1000.00"}, 0, 0, 0, 0, 0, 1000},
        ChildCareCase{"credit overrides replace computed credits", "3000.00", "1", "15000.00", "",
                      15000, 500, 100, {"100.00", "50.00", "", ""}, 100, 50, 100, 50, 0, 2850},
        ChildCareCase{"refund override counts in the net expense", "3000.00", "1", "15000.00", "",
                      15000, 500, 100, {"", "", "25.00", ""}, 648, 421.20, 500, 100, 25, 2375},
        ChildCareCase{"blank override forces 0", "3000.00", "1", "15000.00", "", 15000, 500, 100,
                      {" ", "", "", ""}, 0, 421.20, 0, 100, 321.20, 2578.80},
        ChildCareCase{"overrides win without expense", "", "1", "15000.00", "", 15000, 500, 100,
                      {"10.00", "20.00", "30.00", ""}, 10, 20, 10, 20, 30, 0}));

// The sum uses the computed credits, 648 and 421.20, before any cap by tax.
TEST(ChildCareTest, ComputedCreditsAddUp) {
    StepFixture f;
    f.parent().childCareExpense = "3000.00";
    f.parent().childrenInChildCare = "1";
    f.parent().wageIncome = "15000.00";
    f.results().stateGrossIncome = 15000.0;
    StepChildCare(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().childCareCreditsComputed, 648 + 421.20, kCents);
}

}  // namespace
}  // namespace qm
