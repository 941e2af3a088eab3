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

INSTANTIATE_TEST_SUITE_P(
    Lines, SchoolSurtaxRateTest,
    ::testing::Values(RateCase{"Sample District D (Sample County 2) 10%", 0.10},
                      RateCase{"  3%", 0.03}, RateCase{"Ames (Story) 5%", 0.05},
                      RateCase{"Clinton  0%", 0.0}, RateCase{"5%", 0.05}, RateCase{"%", 0.0},
                      RateCase{"", 0.0}, RateCase{kNoSchoolDistrict, 0.0},
                      RateCase{"Davenport 10", 0.0}, RateCase{"Davenport 10% ", 0.0},
                      RateCase{"Abc%", 0.0}, RateCase{"Le Mars-5%", 0.0},
                      RateCase{"Dubuqu\xc3\xa9 8%", 0.08}, RateCase{"Al\xc3\xa9%", 0.0}));

TEST(SchoolSurtaxListTest, ReturnsTheShippedLinesInFileOrder) {
    const std::vector<std::string> lines = ReadSchoolSurtaxList(testing::ShippedDataDir());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "(SAMPLE LIST - NOT THE REAL 2004 IOWA SCHOOL SURTAX LIST)");
    EXPECT_EQ(lines[4], "Sample District D (Sample County 2) 10%");
}

TEST(SchoolSurtaxListTest, ConvertsWindowsTextAndFindsTheFileIgnoringCase) {
    testing::TempFolder folder;
    folder.write("QMKSRTX.TXT", "Dubuqu\xe9 (Dubuque)  8%\r\nNo surtax district\r\n");
    const std::vector<std::string> lines = ReadSchoolSurtaxList(folder.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Dubuqu\xc3\xa9 (Dubuque)  8%");
    EXPECT_DOUBLE_EQ(SchoolSurtaxRate(lines[0]), 0.08);
    EXPECT_DOUBLE_EQ(SchoolSurtaxRate(lines[1]), 0.0);
}

TEST(SchoolSurtaxListTest, MissingFileGivesAnEmptyList) {
    testing::TempFolder folder;
    EXPECT_TRUE(ReadSchoolSurtaxList(folder.str()).empty());
}

}  // namespace
}  // namespace qm
