/*
 * Checks ReadFinanceEntry, which turns text typed into an input box into the text itself, a
 * leading number used as a zero test, an optional full number and a flag for a typed percent sign.
 * It also checks AnnualRateFraction, which turns a typed rate into a yearly fraction. Each
 * EntryCase row feeds the single parameterized test through INSTANTIATE_TEST_SUITE_P, so a new
 * input needs only a new row.
 */
#include "tools/finance_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qm::finance {
namespace {

// leadingNumber is what the start of the text reads as: "1,000" gives 1, "12a" gives 12, "$1000"
// gives 1000; number stays empty when the whole entry is refused.
struct EntryCase {
    const char* typed;
    double leadingNumber;
    std::optional<double> number;
    bool percentSign;
};

class FinanceEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(FinanceEntryTest, ReadsTheZeroTestAndTheNumber) {
    const EntryCase& c = GetParam();
    const FinanceEntry entry = ReadFinanceEntry(c.typed);
    EXPECT_EQ(entry.typed, c.typed);
    EXPECT_DOUBLE_EQ(entry.leadingNumber, c.leadingNumber) << c.typed;
    // Asserted before the comparison below so an empty optional is never dereferenced.
    ASSERT_EQ(entry.number.has_value(), c.number.has_value()) << c.typed;
    if (c.number) {
        EXPECT_DOUBLE_EQ(*entry.number, *c.number) << c.typed;
    }
    EXPECT_EQ(entry.percentSign, c.percentSign) << c.typed;
}

// A 401-digit number, 10 to the 400th, beyond the largest double; as a namespace-scope string it
// outlives the tests, so the row's c_str pointer stays valid.
const std::string kTooLong = "1" + std::string(400, '0');

INSTANTIATE_TEST_SUITE_P(
    Typed, FinanceEntryTest,
    ::testing::Values(
        // Empty, Cancel and plain numbers.
        EntryCase{"", 0, std::nullopt, false}, EntryCase{"   ", 0, std::nullopt, false},
        EntryCase{"0", 0, 0.0, false}, EntryCase{"0.00", 0, 0.0, false},
        EntryCase{"10000", 10000, 10000.0, false}, EntryCase{" 12 ", 12, 12.0, false},
        EntryCase{".5", 0.5, 0.5, false}, EntryCase{"5.", 5, 5.0, false},
        EntryCase{"-250", -250, -250.0, false}, EntryCase{"+3", 3, 3.0, false},
        // Thousands separators count in the number, not in the zero test.
        EntryCase{"1,000", 1, 1000.0, false}, EntryCase{"1,234,567.89", 1, 1234567.89, false},
        EntryCase{"10,00", 10, std::nullopt, false}, EntryCase{"1,000,00", 1, std::nullopt, false},
        EntryCase{",100", 0, std::nullopt, false}, EntryCase{"0,5", 0, std::nullopt, false},
        // Dollar and percent signs are what people type around numbers.
        EntryCase{"$1000", 1000, 1000.0, false}, EntryCase{"$ 1,000.50", 1, 1000.5, false},
        EntryCase{"-$20", -20, -20.0, false}, EntryCase{" 7.5 %", 7.5, 7.5, true},
        EntryCase{"12%", 12, 12.0, true},
        // Anything else is not a number.
        EntryCase{"abc", 0, std::nullopt, false}, EntryCase{"12a", 12, std::nullopt, false},
        EntryCase{"1e3", 1, std::nullopt, false}, EntryCase{"nan", 0, std::nullopt, false},
        EntryCase{"inf", 0, std::nullopt, false}, EntryCase{"%", 0, std::nullopt, false},
        EntryCase{"$", 0, std::nullopt, false}, EntryCase{".", 0, std::nullopt, false},
        EntryCase{"1.2.3", 1.2, std::nullopt, false}, EntryCase{"5%%", 5, std::nullopt, false},
        // Numbers beyond a double's range are no number at all.
        EntryCase{kTooLong.c_str(), 0, std::nullopt, false}));

// Without a percent sign, values above 1 are read as percentages and divided by 100 (10 gives
// 0.10, 1.5 gives 0.015), while values up to 1, 1 itself included, are kept as fractions.
TEST(AnnualRateFractionTest, ReadsPercentagesAndFractions) {
    EXPECT_DOUBLE_EQ(AnnualRateFraction(10, false), 0.10);
    EXPECT_DOUBLE_EQ(AnnualRateFraction(0.10, false), 0.10);
    EXPECT_DOUBLE_EQ(AnnualRateFraction(1, false), 1.0);
    EXPECT_DOUBLE_EQ(AnnualRateFraction(1.5, false), 0.015);
    EXPECT_DOUBLE_EQ(AnnualRateFraction(0, false), 0.0);
    // A typed "%" always means a percentage.
    EXPECT_DOUBLE_EQ(AnnualRateFraction(0.5, true), 0.005);
    EXPECT_DOUBLE_EQ(AnnualRateFraction(7.5, true), 0.075);
}

}  // namespace
}  // namespace qm::finance
