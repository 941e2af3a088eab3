/*
 * Checks both FormatColumn overloads, for typed text and for computed numbers, against the
 * twelve-character, two-decimal column used in the analysis rows. Values are right-aligned with
 * leading spaces, and anything longer is cut to its first twelve characters.
 */
#include "documents/analysis_columns.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct TextColumn {
    const char* text;
    const char* expected;
};

class ColumnTextTest : public ::testing::TestWithParam<TextColumn> {};

TEST_P(ColumnTextTest, TwelveCharactersTwoDecimals) {
    EXPECT_EQ(FormatColumn(GetParam().text), GetParam().expected) << GetParam().text;
}

// Commas are dropped, and text that is not a number still gains .00. The last two entries show
// that the cut keeps the left end, so 123456789012.5 loses all of its decimals.
INSTANTIATE_TEST_SUITE_P(
    Entries, ColumnTextTest,
    ::testing::Values(TextColumn{"", "        0.00"}, TextColumn{"1234.5", "     1234.50"},
                      TextColumn{"12.", "       12.00"}, TextColumn{"250", "      250.00"},
                      TextColumn{"1,234.567", "     1234.57"}, TextColumn{"abc", "      abc.00"},
                      TextColumn{"123456789012.5", "123456789012"},
                      TextColumn{"a very long typed entry", "a very long "}));

TEST(ColumnNumberTest, ComputedFigures) {
    EXPECT_EQ(FormatColumn(3.0), "        3.00");
    EXPECT_EQ(FormatColumn(1234.5), "     1234.50");
    EXPECT_EQ(FormatColumn(-12.345), "      -12.35");
    EXPECT_EQ(FormatColumn(0.27 * 100), "       27.00");
    // A leftover of floating-point subtraction must not print in exponent form.
    EXPECT_EQ(FormatColumn(0.1 + 0.2 - 0.3), "        0.00");
}

TEST(ColumnNumberTest, LargeAndTinyFigures) {
    EXPECT_EQ(FormatColumn(1e-5), "        0.00");
    EXPECT_EQ(FormatColumn(1234567.891), "  1234567.89");
    EXPECT_EQ(FormatColumn(123456789012.5), "123456789012");
    // Negative zero must print without a minus sign.
    EXPECT_EQ(FormatColumn(-0.0), "        0.00");
}

}  // namespace
}  // namespace qm
