/*
 * Checks FormatNumber against each Mask: Dollar adds a "$" and grouping commas, Grouped adds only
 * commas, Plain adds neither, PlusGrouped adds a "+", and Percent multiplies by 100 with no
 * decimals. The other masks show two decimals. Rounding is half away from zero on the value's
 * 15-significant-digit decimal form. FormatText, Subtracted and RoundHalfAway are tested against
 * the same rules.
 */
#include "text/number_masks.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct MaskCase {
    double value;
    Mask mask;
    const char* expected;
};

class NumberMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(NumberMaskTest, FormatsLikeTheForms) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, NumberMaskTest,
    ::testing::Values(
        MaskCase{1234.5, Mask::Dollar, "$1,234.50"}, MaskCase{0, Mask::Dollar, "$0.00"},
        MaskCase{50, Mask::Dollar, "$50.00"}, MaskCase{1234567.891, Mask::Dollar, "$1,234,567.89"},
        MaskCase{1234.5, Mask::Grouped, "1,234.50"}, MaskCase{0, Mask::Grouped, "0.00"},
        MaskCase{1234.5, Mask::Plain, "1234.50"}, MaskCase{1234.5, Mask::PlusGrouped, "+1,234.50"},
        MaskCase{0.25, Mask::Percent, "25%"}, MaskCase{0.285, Mask::Percent, "29%"},
        MaskCase{-1234.5, Mask::Dollar, "-$1,234.50"}, MaskCase{-0.001, Mask::Plain, "0.00"},
        // Half away from zero on 15 significant digits, not on the binary fraction.
        MaskCase{1.005, Mask::Plain, "1.01"}, MaskCase{102.875, Mask::Plain, "102.88"},
        MaskCase{2.675, Mask::Plain, "2.68"}, MaskCase{-2.675, Mask::Plain, "-2.68"},
        MaskCase{999.995, Mask::Dollar, "$1,000.00"}, MaskCase{0.004999, Mask::Plain, "0.00"},
        MaskCase{706.4775, Mask::Plain, "706.48"}, MaskCase{1e15, Mask::Plain, "1000000000000000.00"}));

TEST(FormatText, LeavesNonNumbersAlone) {
    EXPECT_EQ(FormatText("", Mask::Dollar), "");
    EXPECT_EQ(FormatText("Unknown", Mask::Dollar), "Unknown");
    EXPECT_EQ(FormatText("2500", Mask::Dollar), "$2,500.00");
    // FormatText skips blanks and grouping commas in its input, unlike LeadingNumber, which stops
    // at a comma; a text that is not a number comes back unchanged.
    EXPECT_EQ(FormatText(" 1,250.5 ", Mask::Plain), "1250.50");
    EXPECT_EQ(FormatText("-3", Mask::Grouped), "-3.00");
}

// The formatted value is placed inside "<" and ">".
TEST(Subtracted, WrapsInAngleBrackets) { EXPECT_EQ(Subtracted(1234.5, Mask::Grouped), "<1,234.50>"); }

TEST(RoundHalfAway, RoundsTheDecimalValue) {
    EXPECT_DOUBLE_EQ(RoundHalfAway(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-0.5, 0), -1.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(1214.525, 2), 1214.53);
}

}  // namespace
}  // namespace qm
