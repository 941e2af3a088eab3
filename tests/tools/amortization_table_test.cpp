/*
 * Checks the monthly amortization table against known figures. Each expected line holds the period
 * number, a year count, then the payment and its principal and interest parts. In the first line
 * of the one-year loan, 888.49 = 788.49 + 100.00. The helper computes the payment first and passes
 * it in, since AmortizationLines takes a payment rather than a debt. The tests fix the line count,
 * the cut to 720 lines, and the year column moving every twelve periods. They also fix the
 * rounding to whole cents and the column layout with thousands separators.
 */
#include "tools/amortization_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/annuity.h"

namespace qm::finance {
namespace {

constexpr auto End = PaymentTiming::EndOfPeriod;
constexpr auto Beginning = PaymentTiming::BeginningOfPeriod;

std::vector<std::string> TableOf(double debt, double annualRate, int periods, PaymentTiming timing) {
    const double rate = annualRate / 12.0;
    return AmortizationLines(rate, LoanPayment(debt, rate, periods, timing), periods, timing);
}

TEST(AmortizationTableTest, OneYearLoanWithPaymentsAtTheEnd) {
    const auto lines = TableOf(10000, 0.12, 12, End);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "    1/1    888.49     788.49     100.00");
    EXPECT_EQ(lines[11], "   12/1    888.49     879.69     8.80");
}

// Paid at the beginning, the first payment goes in before interest accrues, so its interest is
// 0.00. Month two charges 1% on 10000 − 879.69 = 9120.31, which is 91.20.
TEST(AmortizationTableTest, OneYearLoanWithPaymentsAtTheBeginning) {
    const auto lines = TableOf(10000, 0.12, 12, Beginning);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "    1/1    879.69     879.69     0.00");
    EXPECT_EQ(lines[1], "    2/1    879.69     788.49     91.20");
}

TEST(AmortizationTableTest, YearsCountTwelveLinesEach) {
    const auto lines = TableOf(150000, 0.06, 360, End);
    ASSERT_EQ(lines.size(), 360u);
    EXPECT_EQ(lines[11].substr(0, 11), "   12/1    ");
    EXPECT_EQ(lines[12].substr(0, 11), "   13/2    ");
    EXPECT_EQ(lines[359].substr(0, 11), "  360/30   ");
    // Large amounts keep their thousands separators.
    EXPECT_EQ(lines[0], "    1/1    899.33     149.33     750.00");
}

TEST(AmortizationTableTest, StopsAtSixtyYears) {
    const auto lines = TableOf(10000, 0.12, 800, End);
    ASSERT_EQ(lines.size(), 720u);
    EXPECT_EQ(lines.back().substr(0, 11), "  720/60   ");
}

TEST(AmortizationTableTest, WholeCentsAddHalfACentAndCutDown) {
    EXPECT_DOUBLE_EQ(ToWholeCents(788.487886), 788.49);
    EXPECT_DOUBLE_EQ(ToWholeCents(8.7979), 8.80);
    EXPECT_DOUBLE_EQ(ToWholeCents(2.344), 2.34);
    EXPECT_DOUBLE_EQ(ToWholeCents(-1.234), -1.23);
    EXPECT_DOUBLE_EQ(ToWholeCents(0.0), 0.0);
}

TEST(AmortizationTableTest, LineLayout) {
    EXPECT_EQ(AmortizationLine(720, 60, 1234567.891, 1000, 234567.89),
              "  720/60   1,234,567.89     1,000.00     234,567.89");
}

}  // namespace
}  // namespace qm::finance
