/*
 * Tests the guideline table functions on their own: the file name per child count, the rounding of
 * income, the income column, and LookUpGuidelinePercentage on files written to a temporary folder.
 * The lookup stops at the first record whose limit covers the custodial income, or at the last
 * record if the income is above every limit. It passes over a zero cell in the needed column and
 * returns the cell as written. Bad records met up to the stop fail the lookup, while records after
 * it are never read.
 */
#include "calc/guideline_table.h"

#include <gtest/gtest.h>

#include "guideline_table_text.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::GuidelineTableText;
using testing::TempFolder;

// Counts below 1 use the one-child table, and counts above 5 share the five-child table.
TEST(GuidelineTableName, OneTablePerChildCountUpToFive) {
    EXPECT_EQ(GuidelineTableName(0), "qmknoc1.");
    EXPECT_EQ(GuidelineTableName(1), "qmknoc1.");
    EXPECT_EQ(GuidelineTableName(4), "qmknoc4.");
    EXPECT_EQ(GuidelineTableName(5), "qmknoc5.");
    EXPECT_EQ(GuidelineTableName(15), "qmknoc5.");
}

TEST(WholeDollarsUp, RaisesOnlyIncomesWithCents) {
    EXPECT_EQ(WholeDollarsUp(600.00), 600);
    EXPECT_EQ(WholeDollarsUp(600.01), 601);
    EXPECT_EQ(WholeDollarsUp(1234.01), 1235);
    EXPECT_EQ(WholeDollarsUp(0), 0);
    // Binary noise of a sum of cent amounts is not a cent.
    EXPECT_EQ(WholeDollarsUp(0.1 + 0.2 + 599.7), 600);
}

// Each column owns its upper bound: 600 is column 0, 1,000 is column 4, 5,000 is column 8, and
// everything above 5,000 is column 9.
TEST(GuidelineColumn, BoundsAreInclusive) {
    const struct {
        double ncm;
        int column;
    } cases[] = {{501, 0}, {600, 0}, {601, 1}, {700, 1}, {1000, 4}, {1001, 5},
                 {5000, 8}, {5001, 9}, {1e9, 9}};
    for (const auto& c : cases) EXPECT_EQ(GuidelineColumn(c.ncm), c.column) << c.ncm;
}

struct LookupCase {
    const char* name;
    double cm;
    double ncm;
    double percentage;
};

class GuidelineLookupTest : public ::testing::TestWithParam<LookupCase> {};

// Cell = record number + (column + 1) hundredths, except record 2, column 0,
// which is 0: every cell tells where it was read, within 0 to 100.
double NumberedCell(int r, int c) { return (r == 2 && c == 0) ? 0 : (r * 100 + c + 1) / 100.0; }

// The exact comparison holds because each cell is written as text that reads back to the same
// double.
TEST_P(GuidelineLookupTest, FindsTheRecordAndColumn) {
    const LookupCase& c = GetParam();
    TempFolder folder;
    folder.write("qmknoc2.", GuidelineTableText(NumberedCell));
    const GuidelineLookup lookup = LookUpGuidelinePercentage(folder.str(), 2, c.cm, c.ncm);
    ASSERT_TRUE(lookup.ok) << lookup.problem;
    EXPECT_EQ(lookup.tableName, "qmknoc2.");
    EXPECT_EQ(lookup.percentage, c.percentage);
}

// Custodial 200 stops at the record limited to 200, and 201 goes on to the next. At 250, the zero
// in column 0 sends the lookup one record further (3.01), while column 1 keeps 2.02. 6,001 is
// above the last limit of 6,000, so the last record is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuidelineLookupTest,
    ::testing::Values(LookupCase{"ZeroCustodialIncomeUsesFirstRecord", 0, 600, 0.01},
                      LookupCase{"LimitIsInclusive", 200, 601, 1.02},
                      LookupCase{"JustAboveALimit", 201, 601, 2.02},
                      LookupCase{"ZeroCellPassedOver", 250, 600, 3.01},
                      LookupCase{"ZeroCellOnlyInItsColumn", 250, 601, 2.02},
                      LookupCase{"TopColumn", 6000, 5001, 59.10},
                      LookupCase{"AboveLastLimitTakesLastRecord", 6001, 900, 59.04}),
    [](const auto& info) { return std::string(info.param.name); });

// The only record covering 5,950 holds 0 in column 0; with nothing after it, the lookup succeeds
// with 0 instead of failing.
TEST(GuidelineLookup, AllCoveringCellsZeroGivesZero) {
    TempFolder folder;
    folder.write("qmknoc1.", GuidelineTableText([](int r, int c) { return r == 59 && c == 0 ? 0 : 20; }));
    const GuidelineLookup below = LookUpGuidelinePercentage(folder.str(), 1, 5950, 600);
    ASSERT_TRUE(below.ok);
    EXPECT_EQ(below.percentage, 0);
    // Above the last limit the last record's 0 is taken as well.
    const GuidelineLookup above = LookUpGuidelinePercentage(folder.str(), 1, 7000, 600);
    ASSERT_TRUE(above.ok);
    EXPECT_EQ(above.percentage, 0);
}

// Blank lines are skipped, and a record may continue across a line break. Custodial 50 and column
// 5 give 6; the generated records end at a limit of 5,900, so 6,000 takes the last record's 35.
TEST(GuidelineLookup, BlankLinesAndRecordsAcrossLinesAreRead) {
    TempFolder folder;
    std::string text = "\r\n   \r\n100,1,2,3,4,5\r\n6,7,8,9,10\r\n\r\n" +
                       GuidelineTableText([](int, int c) { return 30 + c; }, 59);
    folder.write("qmknoc1.", text);
    EXPECT_EQ(LookUpGuidelinePercentage(folder.str(), 1, 50, 1500).percentage, 6);
    EXPECT_EQ(LookUpGuidelinePercentage(folder.str(), 1, 6000, 1500).percentage, 35);
}

// The file name is written in capitals and is still found; 700 is column 1, giving 11.
TEST(GuidelineLookup, FileNameFoundIgnoringCase) {
    TempFolder folder;
    folder.write("QMKNOC3.", testing::UniformGuidelineTable());
    const GuidelineLookup lookup = LookUpGuidelinePercentage(folder.str(), 3, 0, 700);
    ASSERT_TRUE(lookup.ok) << lookup.problem;
    EXPECT_EQ(lookup.percentage, 11);
}

struct BrokenCase {
    const char* name;
    std::string text;
    double cm;
};

class BrokenTableTest : public ::testing::TestWithParam<BrokenCase> {};

// Income 700 selects column 1; each text must fail and explain why.
TEST_P(BrokenTableTest, IsAReadError) {
    const BrokenCase& c = GetParam();
    TempFolder folder;
    folder.write("qmknoc1.", c.text);
    const GuidelineLookup lookup = LookUpGuidelinePercentage(folder.str(), 1, c.cm, 700);
    EXPECT_FALSE(lookup.ok);
    EXPECT_FALSE(lookup.problem.empty());
}

// Records are checked whole, so a bad value in any column fails the lookup, and cells must be
// finite and between 0 and 100. TooFewRecords passes every limit at 7,000 and finds only 59
// records. In the last case the first record's zero sends the lookup on to a record whose 250
// fails it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTableTest,
    ::testing::Values(
        BrokenCase{"TooFewRecords", GuidelineTableText([](int, int) { return 20; }, 59), 7000},
        BrokenCase{"RecordCutShort", "100,1,2,3\r\n", 0},
        BrokenCase{"FieldNotANumber", "100,1,x2,3,4,5,6,7,8,9,10\r\n", 0},
        BrokenCase{"EmptyField", "100,1,,3,4,5,6,7,8,9,10\r\n", 0},
        BrokenCase{"EmptyFile", "", 0},
        // Numbers no support can be computed from: the pass must not use them.
        BrokenCase{"PercentageAboveHundred", "100,1,2,3,4,5,6,7,8,9,100.5\r\n", 0},
        BrokenCase{"PercentageHuge", "100,1,2,1e308,4,5,6,7,8,9,10\r\n", 0},
        BrokenCase{"PercentageNegative", "100,1,-2,3,4,5,6,7,8,9,10\r\n", 0},
        BrokenCase{"NotFinite", "100,1,2,3,4,5,6,7,8,9,inf\r\n", 0},
        BrokenCase{"BeyondTheRangeOfNumbers", "100,1,2,3,4,5,6,7,8,9,1e999\r\n", 0},
        // A damaged record before the stop fails the lookup even when its own
        // cell in the column needed is sound.
        BrokenCase{"DamagedRecordBeforeTheStop",
                   "100,1,0,3,4,5,6,7,8,9,10\r\n200,1,2,3,4,5,6,7,8,9,250\r\n" +
                       GuidelineTableText([](int, int c) { return 30 + c; }, 58),
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit of 100 is inclusive, so the lookup stops at the first record and never parses the text
// after it.
TEST(GuidelineLookup, BadRecordsAfterTheStopAreNotReached) {
    TempFolder folder;
    folder.write("qmknoc1.", "100,1,2,3,4,5,6,7,8,9,10\r\nnot a table\r\n");
    const GuidelineLookup lookup = LookUpGuidelinePercentage(folder.str(), 1, 100, 700);
    ASSERT_TRUE(lookup.ok) << lookup.problem;
    EXPECT_EQ(lookup.percentage, 2);
}

// The lookup reports the table it looked for even when it fails.
TEST(GuidelineLookup, MissingTableIsAnError) {
    TempFolder folder;
    const GuidelineLookup lookup = LookUpGuidelinePercentage(folder.str(), 4, 0, 700);
    EXPECT_FALSE(lookup.ok);
    EXPECT_EQ(lookup.tableName, "qmknoc4.");
}

// Incomes of 1e9 exceed every limit and column bound, so each shipped table is read through to its
// last record.
TEST(GuidelineLookup, ShippedTablesHoldSixtyFullRecords) {
    for (int children = 1; children <= 5; ++children) {
        const GuidelineLookup lookup =
            LookUpGuidelinePercentage(testing::ShippedDataDir(), children, 1e9, 1e9);
        EXPECT_TRUE(lookup.ok) << children << ": " << lookup.problem;
    }
}

}  // namespace
}  // namespace qm
