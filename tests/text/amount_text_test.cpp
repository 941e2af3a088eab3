/*
 * Parameterized check that LeadingNumber and SignedLeadingNumber read a number only from the start
 * of a text; each case gives both expected results. Leading blanks are skipped, and reading stops
 * at the first character that cannot continue the number.
 */
#include "text/amount_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct NumberCase {
    const char* text;
    double unsignedValue;
    double signedValue;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.unsignedValue) << c.text;
    EXPECT_DOUBLE_EQ(SignedLeadingNumber(c.text), c.signedValue) << c.text;
}

// For example, "-5" reads 0 unsigned and -5 signed, "12.5.3" stops at its second dot, and "1,234"
// stops at the comma, giving 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(NumberCase{"", 0, 0}, NumberCase{"abc", 0, 0}, NumberCase{"1234.50", 1234.5, 1234.5},
                      NumberCase{"  30000.00", 30000, 30000}, NumberCase{"-5", 0, -5},
                      NumberCase{"12.5.3", 12.5, 12.5}, NumberCase{".25", 0.25, 0.25},
                      NumberCase{"5.", 5, 5}, NumberCase{"7 days", 7, 7}, NumberCase{"Unknown", 0, 0},
                      NumberCase{".", 0, 0}, NumberCase{"1,234", 1, 1}));

}  // namespace
}  // namespace qm
