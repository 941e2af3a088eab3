// The rate behind a payment against the spreadsheet's RATE. Every expected
// value was computed with LibreOffice Calc 7.4 (formula in the comment,
// exported with `soffice --headless --convert-to csv`).
#include "tools/rate_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qm::finance {
namespace {

constexpr auto End = PaymentTiming::EndOfPeriod;
constexpr auto Beginning = PaymentTiming::BeginningOfPeriod;

struct RateCase {
    int periods;
    double payment;
    double debt;
    PaymentTiming timing;
    double rate;  // RATE, as a fraction per period
};

TEST(RateBehindPaymentTest, AgreesWithRate) {
    const RateCase cases[] = {
        // =RATE(12;-888.49;10000;0;0) = 1.00003764384465%
        {12, 888.49, 10000, End, 0.0100003764384465},
        // =RATE(12;-100;1200;0;0) = 0.00000001704669241365% (the
        // spreadsheet's iteration stops just short of 0)
        {12, 100, 1200, End, 1.704669241365E-10},
        // =RATE(360;-1199.1;200000;0;0) = 0.499999319311928%
        {360, 1199.1, 200000, End, 0.00499999319311928},
        // =RATE(60;-500;25000;0;1) = 0.640798577778375%
        {60, 500, 25000, Beginning, 0.00640798577778375},
        // =RATE(24;-300;5000;0;0) = 3.14912662836444%
        {24, 300, 5000, End, 0.0314912662836444},
        // =RATE(2;-600;1000;0;1) = 50%
        {2, 600, 1000, Beginning, 0.5},
        // =RATE(1200;-1000;50000;0;0) = 1.9999999999045%
        {1200, 1000, 50000, End, 0.019999999999045},
        // =RATE(12;-879.69;10000;0;1) = 0.999979155465561%
        {12, 879.69, 10000, Beginning, 0.00999979155465561},
        // =RATE(6;-1000;1000;0;0) = 98.3582843424326%: far above the start value
        {6, 1000, 1000, End, 0.983582843424326},
    };
    for (const RateCase& c : cases) {
        const auto rate = RateBehindPayment(c.debt, c.payment, c.periods, c.timing);
        ASSERT_TRUE(rate.has_value()) << c.payment;
        // The annual percentage to far inside a hundredth of a percent.
        EXPECT_NEAR(*rate * 1200.0, c.rate * 1200.0, 1e-6) << c.payment;
    }
}

TEST(RateBehindPaymentTest, PaymentsThatRepayExactlyTheDebtMeanNoInterest) {
    EXPECT_EQ(RateBehindPayment(1200, 100, 12, End), 0.0);
}

TEST(RateBehindPaymentTest, NoRateWhenNoneRepaysTheDebt) {
    // Less paid than borrowed.
    EXPECT_FALSE(RateBehindPayment(1300, 100, 12, End).has_value());
    // Paid at once at the beginning: the first payment already exceeds the
    // debt, no interest rate makes the payments equal to it.
    EXPECT_FALSE(RateBehindPayment(1000, 1200, 2, Beginning).has_value());
    // Nonsense entries end the search at once.
    EXPECT_FALSE(RateBehindPayment(0, 100, 12, End).has_value());
    EXPECT_FALSE(RateBehindPayment(1000, 100, 0, End).has_value());
    EXPECT_FALSE(RateBehindPayment(NAN, 100, 12, End).has_value());
}

TEST(RateBehindPaymentTest, ExtremeButSolvableLoansEndWithAFiniteRate) {
    // A payment almost equal to the debt: the rate is huge, but found.
    const auto rate = RateBehindPayment(1000, 999.99, 1200, End);
    ASSERT_TRUE(rate.has_value());
    EXPECT_TRUE(std::isfinite(*rate));
    EXPECT_NEAR(1000 * *rate / (1 - std::pow(1 + *rate, -1200.0)), 999.99, 1e-6);
}

}  // namespace
}  // namespace qm::finance
