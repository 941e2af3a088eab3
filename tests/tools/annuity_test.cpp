// The loan and savings arithmetic against the spreadsheet functions. Every
// expected value was computed with LibreOffice Calc 7.4 (the formula in the
// comment above each row, entered in a sheet and exported with
// `soffice --headless --convert-to csv`); the spreadsheet gives payments and
// interest as negative cash flows, the table holds their amounts.
#include "tools/annuity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qm::finance {
namespace {

constexpr auto End = PaymentTiming::EndOfPeriod;
constexpr auto Beginning = PaymentTiming::BeginningOfPeriod;

// Far inside a cent. The spreadsheet prints 15 significant digits and, over
// 1,200 periods, carries rounding errors of its own of a few millionths.
void ExpectSame(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::fmax(1e-4, 1e-9 * std::fabs(expected))) << what;
}

struct PeriodInterest {
    int period;
    double interest;
};

struct LoanCase {
    double rate;
    int periods;
    double debt;
    PaymentTiming timing;
    double payment;        // -PMT
    double totalInterest;  // -CUMIPMT over all periods
    std::vector<PeriodInterest> interests;  // -IPMT
};

const std::vector<LoanCase> kLoans = {
    // =PMT(0.12/12;12;10000;0;0), =CUMIPMT(0.12/12;12;10000;1;12;0), =IPMT(0.12/12;k;12;10000;0;0) for k = 1, 2, 12
    {0.12 / 12, 12, 10000, End, 888.487886783417, 661.854641401004, {{1, 100}, {2, 92.1151211321658}, {12, 8.79690977013282}}},
    // =PMT(0.12/12;12;10000;0;1), =CUMIPMT(0.12/12;12;10000;1;12;1), =IPMT(0.12/12;k;12;10000;0;1) for k = 1, 2, 12
    {0.12 / 12, 12, 10000, Beginning, 879.690977013284, 556.29172415941, {{1, 0}, {2, 91.2030902298672}, {12, 8.70981165359686}}},
    // =PMT(0;12;1200;0;0), =IPMT(0;k;12;1200;0;0) for k = 1, 2, 12 (no interest at rate 0)
    {0, 12, 1200, End, 100, 0, {{1, 0}, {2, 0}, {12, 0}}},
    // =PMT(0.06/12;360;200000;0;0), =CUMIPMT(0.06/12;360;200000;1;360;0), =IPMT(0.06/12;k;360;200000;0;0) for k = 1, 2, 360
    {0.06 / 12, 360, 200000, End, 1199.10105030551, 231676.378109987, {{1, 1000}, {2, 999.004494748473}, {360, 5.96567686723662}}},
    // =PMT(0.075/12;60;25000;0;1), =CUMIPMT(0.075/12;60;25000;1;60;1), =IPMT(0.075/12;k;60;25000;0;1) for k = 1, 2, 60
    {0.075 / 12, 60, 25000, Beginning, 497.83723218941, 4870.23393136455, {{1, 0}, {2, 153.138517298816}, {60, 3.09215672167081}}},
    // =PMT(1/12;24;5000;0;0), =CUMIPMT(1/12;24;5000;1;24;0), =IPMT(1/12;k;24;5000;0;0) for k = 1, 2, 24
    {1.0 / 12, 24, 5000, End, 488.161175299442, 6715.86820718661, {{1, 416.666666666667}, {2, 410.708790947269}, {24, 37.5508596384198}}},
    // =PMT(0.12/12;1;1000;0;0), =CUMIPMT(0.12/12;1;1000;1;1;0), =IPMT(0.12/12;1;1;1000;0;0)
    {0.12 / 12, 1, 1000, End, 1010, 10, {{1, 10}}},
    // =PMT(0.12/12;1;1000;0;1), =CUMIPMT(0.12/12;1;1000;1;1;1), =IPMT(0.12/12;1;1;1000;0;1)
    {0.12 / 12, 1, 1000, Beginning, 1000, 0, {{1, 0}}},
    // =PMT(0.18/12;1200;50000;0;0), =CUMIPMT(0.18/12;1200;50000;1;1200;0), =IPMT(0.18/12;k;1200;50000;0;0) for k = 1, 2, 1200
    {0.18 / 12, 1200, 50000, End, 750.000013056013, 850000.015724417, {{1, 750}, {2, 749.99999980416}, {1200, 11.0837475585938}}},
    // =PMT(0.0001/12;600;123456.78;0;0), =CUMIPMT(0.0001/12;600;123456.78;1;600;0), =IPMT(0.0001/12;k;600;123456.78;0;0) for k = 1, 2, 600
    {0.0001 / 12, 600, 123456.78, End, 206.27698925497, 309.4135529797, {{1, 1.0288065}, {2, 1.02709609847703}, {600, 0.00171896057904645}}},
    // =PMT(0.12/12;800;10000;0;0), =CUMIPMT(0.12/12;800;10000;1;800;0), =IPMT(0.12/12;k;800;10000;0;0) for k = 1, 2, 800
    {0.12 / 12, 800, 10000, End, 100.034918260089, 70027.9346080712, {{1, 100}, {2, 99.9996508173991}, {800, 0.990444735251367}}},
    // =PMT(0;360;100000;0;1), =IPMT(0;k;360;100000;0;1) for k = 1, 2, 360 (no interest at rate 0)
    {0, 360, 100000, Beginning, 277.777777777778, 0, {{1, 0}, {2, 0}, {360, 0}}},
};

TEST(LoanPaymentTest, AgreesWithPmtCumipmtAndIpmt) {
    for (const LoanCase& c : kLoans) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << ", " << c.periods << " periods, debt "
                                          << c.debt << ", timing " << static_cast<int>(c.timing));
        const double payment = LoanPayment(c.debt, c.rate, c.periods, c.timing);
        ExpectSame(payment, c.payment, "payment");
        ExpectSame(TotalInterest(c.rate, payment, c.periods, c.timing), c.totalInterest,
                   "total interest");
        const std::vector<double> interests =
            PaymentInterests(c.rate, payment, c.periods, c.periods, c.timing);
        ASSERT_EQ(interests.size(), static_cast<std::size_t>(c.periods));
        for (const PeriodInterest& p : c.interests) {
            ExpectSame(interests[static_cast<std::size_t>(p.period - 1)], p.interest, "interest");
        }
    }
}

struct PeriodsCase {
    double rate;
    double payment;
    double debt;
    PaymentTiming timing;
    double periods;  // NPER
};

TEST(PeriodsToRepayTest, AgreesWithNper) {
    const PeriodsCase cases[] = {
        // =NPER(0.12/12;-100;1000;0;0)
        {0.12 / 12, 100, 1000, End, 10.5886444594232},
        // =NPER(0.12/12;-100;1000;0;1)
        {0.12 / 12, 100, 1000, Beginning, 10.4781450851168},
        // =NPER(0.06/12;-500;20000;0;0)
        {0.06 / 12, 500, 20000, End, 44.7401892937271},
        // =NPER(0.24/12;-1000;5000;0;1)
        {0.24 / 12, 1000, 5000, Beginning, 5.21063365441094},
        // =NPER(0.12/12;-888.49;10000;0;0)
        {0.12 / 12, 888.49, 10000, End, 11.9999696849106},
        // =NPER(0;-100;1000;0;0)
        {0, 100, 1000, End, 10},
        // =NPER(0.1/12;-8.34;1000;0;0): a payment only just above the interest
        {0.1 / 12, 8.34, 1000, End, 859.364738470298},
        // =NPER(6/12;-1000;1000;0;0)
        {6.0 / 12, 1000, 1000, End, 1.70951129135145},
    };
    for (const PeriodsCase& c : cases) {
        const auto periods = PeriodsToRepay(c.debt, c.rate, c.payment, c.timing);
        ASSERT_TRUE(periods.has_value()) << c.payment;
        ExpectSame(*periods, c.periods, "periods");
    }
}

TEST(PeriodsToRepayTest, NoAnswerWhenThePaymentNeverPassesTheInterest) {
    // 10 a month is exactly the interest on 1,000 at 1 percent a month; the
    // spreadsheet's =NPER(0.01;-10;1000) is an error too.
    EXPECT_FALSE(PeriodsToRepay(1000, 0.01, 10, End).has_value());
    EXPECT_FALSE(PeriodsToRepay(1000, 0.01, 9.99, End).has_value());
    EXPECT_FALSE(PeriodsToRepay(1000, 0.0, 0.0, End).has_value());
    // Paid at the beginning, the same 10 goes in before interest accrues.
    EXPECT_TRUE(PeriodsToRepay(1000, 0.01, 10, Beginning).has_value());
}

struct SavingsCase {
    double rate;
    int periods;
    double deposit;
    double savedNow;
    PaymentTiming timing;
    double futureValue;  // FV
};

TEST(SavingsFutureValueTest, AgreesWithFv) {
    const SavingsCase cases[] = {
        // =FV(0.06/12;120;-100;-0;0)
        {0.06 / 12, 120, 100, 0, End, 16387.9346806458},
        // =FV(0.06/12;120;-100;-5000;1)
        {0.06 / 12, 120, 100, 5000, Beginning, 25566.8580242105},
        // =FV(0.1/12;600;-50;-1000;0)
        {0.1 / 12, 600, 50, 1000, End, 1011589.46309809},
        // =FV(1/12;36;-200;-0;1)
        {1.0 / 12, 36, 200, 0, Beginning, 43788.3764948991},
        // =FV(0.0001/12;1200;-25;-10;0)
        {0.0001 / 12, 1200, 25, 10, End, 30160.4754983857},
        // =FV(0.03/12;12;-1000;-0;1)
        {0.03 / 12, 12, 1000, 0, Beginning, 12196.7987223162},
    };
    for (const SavingsCase& c : cases) {
        ExpectSame(SavingsFutureValue(c.savedNow, c.deposit, c.rate, c.periods, c.timing),
                   c.futureValue, "future value");
    }
    // At rate 0 the deposits simply add up.
    EXPECT_DOUBLE_EQ(SavingsFutureValue(500, 100, 0.0, 12, End), 1700);
}

TEST(LoanPaymentTest, StaysFiniteOverVeryLongTerms) {
    // (1 + r)^n overflows a double for 100,000 periods at 1 percent; the
    // payment tends to the interest alone.
    const double payment = LoanPayment(10000, 0.01, 100000, End);
    ASSERT_TRUE(std::isfinite(payment));
    EXPECT_NEAR(payment, 100.0, 1e-9);
}

}  // namespace
}  // namespace qm::finance
