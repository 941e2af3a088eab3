/*
 * GeneralNumberLine writes a general number format. Non-negative values get a leading space and
 * negative ones a minus, there is no zero before the decimal point, and a trailing space follows.
 * At most 15 significant digits are shown, exponent form is used outside that range, and NaN and
 * infinity give an empty line. ReadNumberLine and ReadWholeNumberLine read such lines back.
 */
#include "text/general_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qm {
namespace {

struct NumberLineCase {
    double value;
    const char* line;
};

class GeneralNumberLineTest : public ::testing::TestWithParam<NumberLineCase> {};

TEST_P(GeneralNumberLineTest, WritesTheGeneralFormatWithItsSpaces) {
    EXPECT_EQ(GeneralNumberLine(GetParam().value), GetParam().line) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, GeneralNumberLineTest,
    ::testing::Values(NumberLineCase{0, " 0 "}, NumberLineCase{-0.0, " 0 "},
                      NumberLineCase{1, " 1 "}, NumberLineCase{-2.5, "-2.5 "},
                      NumberLineCase{0.25, " .25 "}, NumberLineCase{-0.25, "-.25 "},
                      NumberLineCase{1234.5, " 1234.5 "}, NumberLineCase{30000, " 30000 "},
                      NumberLineCase{0.1 + 0.2, " .3 "},
                      NumberLineCase{1.0 / 3, " .333333333333333 "},
                      NumberLineCase{123456789012345, " 123456789012345 "},
                      NumberLineCase{1e15, " 1E+15 "}, NumberLineCase{0.0001, " .0001 "},
                      NumberLineCase{0.00001, " 1E-05 "},
                      NumberLineCase{std::numeric_limits<double>::quiet_NaN(), ""},
                      NumberLineCase{std::numeric_limits<double>::infinity(), ""}));

TEST(ReadNumberLine, ReadsTheLeadingNumberOrZero) {
    EXPECT_EQ(ReadNumberLine(" 1 "), 1);
    EXPECT_EQ(ReadNumberLine("-2.5 "), -2.5);
    EXPECT_EQ(ReadNumberLine(" .25 "), 0.25);
    EXPECT_EQ(ReadNumberLine(""), 0);
    EXPECT_EQ(ReadNumberLine("Yes"), 0);
}

TEST(ReadWholeNumberLine, RoundsToTheNearestAndStaysInRange) {
    EXPECT_EQ(ReadWholeNumberLine(" .5 "), 1);
    // Halves round away from zero, so -2.5 gives -3 rather than -2.
    EXPECT_EQ(ReadWholeNumberLine("-2.5"), -3);
    EXPECT_EQ(ReadWholeNumberLine(" 0.4"), 0);
    EXPECT_EQ(ReadWholeNumberLine(std::string(400, '9')), 0);  // beyond a double: no number
    // A value past 1000000000 is capped there, while 400 nines are beyond a double and read as 0.
    EXPECT_EQ(ReadWholeNumberLine("99999999999999"), 1000000000);
}

}  // namespace
}  // namespace qm
