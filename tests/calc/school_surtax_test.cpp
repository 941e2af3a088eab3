/*
 * Checks how a school district line becomes a surtax rate, how CheckSchoolDistrictLine reports
 * where a line breaks the list's form, and how ReadSchoolSurtaxList loads the list file. The rate
 * comes only from digits right before a percent sign that ends the line; other lines give 0.
 */
#include "calc/school_surtax.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "case/case_record.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

struct RateCase {
    const char* district;
    double rate;
};

class SchoolSurtaxRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(SchoolSurtaxRateTest, ReadsTheWholePercentBeforeTheFinalPercentSign) {
    EXPECT_DOUBLE_EQ(SchoolSurtaxRate(GetParam().district), GetParam().rate)
        << '"' << GetParam().district << '"';
}

// A lone "5%" still yields 0.05, although the form check rejects it, while "Le Mars-5%", "Abc%", a
// trailing blank and a missing sign all give 0; the accented name keeps its 8%.
INSTANTIATE_TEST_SUITE_P(
    Lines, SchoolSurtaxRateTest,
    ::testing::Values(RateCase{"Sample District D (Sample County 2) 10%", 0.10},
                      RateCase{"  3%", 0.03}, RateCase{"Ames (Story) 5%", 0.05},
                      RateCase{"Clinton  0%", 0.0}, RateCase{"5%", 0.05}, RateCase{"%", 0.0},
                      RateCase{"", 0.0}, RateCase{kNoSchoolDistrict, 0.0},
                      RateCase{"Davenport 10", 0.0}, RateCase{"Davenport 10% ", 0.0},
                      RateCase{"Abc%", 0.0}, RateCase{"Le Mars-5%", 0.0},
                      RateCase{"Dubuqu\xc3\xa9 8%", 0.08}, RateCase{"Al\xc3\xa9%", 0.0}));

struct LineFormCase {
    const char* line;
    int faultColumn;  // -1: the line is in the list's form
};

class SchoolDistrictLineFormTest : public ::testing::TestWithParam<LineFormCase> {};

TEST_P(SchoolDistrictLineFormTest, AcceptsOnlyABlankAndADigitOrTwoDigitsBeforeAFinalPercentSign) {
    const auto fault = CheckSchoolDistrictLine(GetParam().line);
    if (GetParam().faultColumn < 0) {
        // The streamed fault->what is evaluated only when the expectation fails, which is exactly
        // when fault holds a value.
        EXPECT_FALSE(fault) << '"' << GetParam().line << "\": " << fault->what;
    } else {
        ASSERT_TRUE(fault) << '"' << GetParam().line << '"';
        EXPECT_EQ(fault->column, GetParam().faultColumn) << '"' << GetParam().line << '"';
    }
}

// Columns count from 1, with 0 for a fault of the whole line: "Ames 2.5%" faults at 7, where ".5"
// starts, "Davenport 10% " at 13, the "%" that is not last, and "Abc%" at 2, where a blank or
// digit should stand.
INSTANTIATE_TEST_SUITE_P(
    Lines, SchoolDistrictLineFormTest,
    ::testing::Values(LineFormCase{"Sample District D (Sample County 2) 10%", -1}, LineFormCase{"  3%", -1},
                      LineFormCase{"Clinton  0%", -1}, LineFormCase{"No surtax district", -1},
                      LineFormCase{kNoSchoolDistrict, -1}, LineFormCase{"Dubuqu\xc3\xa9 8%", -1},
                      LineFormCase{"5%", 1}, LineFormCase{"%", 1}, LineFormCase{"Abc%", 2},
                      LineFormCase{"Le Mars-5%", 8}, LineFormCase{"Ames 2.5%", 7},
                      LineFormCase{"Al\xc3\xa9%", 2}, LineFormCase{"Davenport 10% ", 13},
                      LineFormCase{"Ames 5% (Story)", 7}, LineFormCase{"", 0}, LineFormCase{"   ", 0}));

// The shipped sample list has 9 lines, returned in file order, with a heading line first.
TEST(SchoolSurtaxListTest, ReturnsTheShippedLinesInFileOrder) {
    const std::vector<std::string> lines = ReadSchoolSurtaxList(testing::ShippedDataDir());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "(SAMPLE LIST - NOT THE REAL 2004 IOWA SCHOOL SURTAX LIST)");
    EXPECT_EQ(lines[4], "Sample District D (Sample County 2) 10%");
}

// The byte \xe9 comes back as the UTF-8 é, the carriage returns are dropped so the rate still
// reads 0.08, and the upper-case file name is found.
TEST(SchoolSurtaxListTest, ConvertsWindowsTextAndFindsTheFileIgnoringCase) {
    testing::TempFolder folder;
    folder.write("QMKSRTX.TXT", "Dubuqu\xe9 (Dubuque)  8%\r\nNo surtax district\r\n");
    const std::vector<std::string> lines = ReadSchoolSurtaxList(folder.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Dubuqu\xc3\xa9 (Dubuque)  8%");
    EXPECT_DOUBLE_EQ(SchoolSurtaxRate(lines[0]), 0.08);
    EXPECT_DOUBLE_EQ(SchoolSurtaxRate(lines[1]), 0.0);
}

// A missing list is not an error here: the caller just gets no lines.
TEST(SchoolSurtaxListTest, MissingFileGivesAnEmptyList) {
    testing::TempFolder folder;
    EXPECT_TRUE(ReadSchoolSurtaxList(folder.str()).empty());
}

}  // namespace
}  // namespace qm
