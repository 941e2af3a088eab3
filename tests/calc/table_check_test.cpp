/*
 * Checks CheckTables over a data folder. The shipped tables must raise no problem, and each single
 * damage to a copy of them must raise exactly one TableProblem giving the file, the record, the
 * column and a fixed message. Field, Without and Insert build that damage as text edits applied to
 * the copy before the check, and a missing file is made by deleting it. Two further tests show
 * that every bad cell of a record is listed and that an empty folder reports each table in a fixed
 * order.
 */
#include "calc/table_check.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/table_damage.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::DataFolderCopy;
using testing::WithField;
using testing::WithLineBefore;
using testing::WithoutLine;

// Each problem becomes its own failure with its description, so one run lists all of them instead
// of stopping at the first.
TEST(TableCheck, ShippedTablesAreSound) {
    const std::vector<TableProblem> problems = CheckTables(testing::ShippedDataDir());
    for (const TableProblem& problem : problems) ADD_FAILURE() << DescribeTableProblem(problem);
}

// One thing damaged in a copy of the shipped tables, and the one problem it
// must give.
struct DamageCase {
    const char* name;
    const char* table;
    std::function<std::string(const std::string&)> damage;  // nullptr: the table is removed
    int record;
    int column;
    const char* what;
};

class DamagedTableTest : public ::testing::TestWithParam<DamageCase> {};

// Requiring exactly one problem means a single fault must not also be reported at neighbouring
// records or in other tables.
TEST_P(DamagedTableTest, IsReportedWithFileRecordAndColumn) {
    const DamageCase& c = GetParam();
    DataFolderCopy data;
    if (c.damage) {
        data.write(c.table, c.damage(data.read(c.table)));
    } else {
        std::filesystem::remove(data.file(c.table));
    }
    const std::vector<TableProblem> problems = CheckTables(data.str());
    ASSERT_EQ(problems.size(), 1u);
    const TableProblem& problem = problems.front();
    EXPECT_EQ(problem.file, c.table);
    EXPECT_EQ(problem.record, c.record);
    EXPECT_EQ(problem.column, c.column);
    EXPECT_EQ(problem.what, c.what);
}

// Each helper captures its arguments by value, so the lambdas stay valid after the call and can be
// stored in the case list.
auto Field(int line, int field, std::string value) {
    return [=](const std::string& text) { return WithField(text, line, field, value); };
}
auto Without(int line) {
    return [=](const std::string& text) { return WithoutLine(text, line); };
}
auto Insert(int before, std::string line) {
    return [=](const std::string& text) { return WithLineBefore(text, before, line); };
}

// The messages show what each check compares. A limit must rise above the previous record, and
// percentages must lie in 0 to 100. 1e400 overflows to a value that is not finite, like inf and
// nan. EIC bands rise by at most 50, so removing a band leaves a gap. Record and column follow the
// helpers' line and field numbers, with column 0 for faults of the whole record or table.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTableTest,
    ::testing::Values(
        DamageCase{"GuidelineTableMissing", "qmknoc4.", nullptr, 0, 0, "the file was not found"},
        DamageCase{"GuidelineRecordCountShort", "qmknoc3.", Without(60), 60, 0,
                   "the table ends after 59 records; it must hold 60"},
        DamageCase{"GuidelineRecordsBeyondSixty", "qmknoc3.", Insert(61, "6100,1,2,3,4,5,6,7,8,9,10"), 61, 0,
                   "the table goes on after its 60 records; the rest is never read"},
        DamageCase{"GuidelineLimitNotAscending", "qmknoc1.", Field(5, 1, "400"), 5, 1,
                   "the limit 400 is not above the previous record's 400"},
        DamageCase{"GuidelinePercentageAboveHundred", "qmknoc2.", Field(12, 3, "250"), 12, 3,
                   "the percentage 250 is outside 0 to 100"},
        DamageCase{"GuidelinePercentageHuge", "qmknoc2.", Field(12, 11, "1e308"), 12, 11,
                   "the percentage 1e+308 is outside 0 to 100"},
        DamageCase{"GuidelinePercentageNegative", "qmknoc5.", Field(1, 2, "-0.5"), 1, 2,
                   "the percentage -0.5 is outside 0 to 100"},
        DamageCase{"GuidelineValueInfinite", "qmknoc1.", Field(30, 7, "inf"), 30, 7,
                   "\"inf\" is not a finite number"},
        DamageCase{"GuidelineValueBeyondRange", "qmknoc1.", Field(30, 7, "1e400"), 30, 7,
                   "\"1e400\" is not a finite number"},
        DamageCase{"GuidelineLastRecordCutShort", "qmknoc1.",
                   [](const std::string& text) { return text.substr(0, text.rfind(',')) + "\r\n"; }, 60, 11,
                   "the record ends after 10 of its 11 numbers"},
        DamageCase{"GuidelineFieldNotANumber", "qmknoc2.", Field(3, 4, "18.6%"), 3, 4,
                   "\"18.6%\" is not a number"},
        DamageCase{"EicValueNotFinite", "qmk7#1.txt", Field(200, 3, "nan"), 200, 3, "\"nan\" is not a finite number"},
        DamageCase{"EicBandNotAscending", "qmk7#1.txt", Insert(10, "400,0,0,0"), 10, 1,
                   "the band 400 is not above the previous record's 400"},
        DamageCase{"EicBandMissingInBetween", "qmk7#2.txt", Without(10), 10, 1,
                   "the band 500 is more than 50 above the previous record's 400"},
        DamageCase{"EicTableShortOfTheIncomeLimit", "qmk7#1.txt", Without(674), 674, 0,
                   "the table ends with the band 33600; earned incomes from 33650 up to 33692 find no band and "
                   "get no credit"},
        DamageCase{"EicTableMissing", "qmk7#2.txt", nullptr, 0, 0, "the file was not found"},
        DamageCase{"SchoolDistrictRateNotTwoCharacters", "qmksrtx.txt",
                   Insert(3, "Ames (Story) 2.5%"), 3, 15,
                   "the rate before the final \"%\" reads \".5\", not a blank and a digit or two digits"},
        DamageCase{"SchoolDistrictPercentNotLast", "qmksrtx.txt", Insert(2, "Ames (Story) 10% "), 2, 16,
                   "the \"%\" is not the last character, so the line carries no surtax"},
        DamageCase{"SchoolDistrictEmptyLine", "qmksrtx.txt", Insert(5, ""), 5, 0,
                   "the line is empty; the lists would offer a blank district"},
        DamageCase{"SchoolDistrictListMissing", "qmksrtx.txt", nullptr, 0, 0, "the file was not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two bad cells in record 7 must give two problems in column order, each described with file,
// record, column and message.
TEST(TableCheck, EveryDamagedCellOfARecordIsListed) {
    DataFolderCopy data;
    std::string text = data.read("qmknoc1.");
    text = WithField(text, 7, 2, "101");
    text = WithField(text, 7, 9, "300");
    data.write("qmknoc1.", text);
    const std::vector<TableProblem> problems = CheckTables(data.str());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(DescribeTableProblem(problems[0]), "qmknoc1., record 7, column 2: the percentage 101 is outside 0 to 100");
    EXPECT_EQ(DescribeTableProblem(problems[1]), "qmknoc1., record 7, column 9: the percentage 300 is outside 0 to 100");
}

// All eight tables are reported missing, in the order they are checked: the five guideline tables,
// the two EIC tables and the school district list.
TEST(TableCheck, AnEmptyFolderMissesEveryTable) {
    testing::TempFolder empty;
    const std::vector<TableProblem> problems = CheckTables(empty.str());
    std::vector<std::string> lines;
    for (const TableProblem& problem : problems) lines.push_back(DescribeTableProblem(problem));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "qmknoc1.: the file was not found", "qmknoc2.: the file was not found",
                         "qmknoc3.: the file was not found", "qmknoc4.: the file was not found",
                         "qmknoc5.: the file was not found", "qmk7#1.txt: the file was not found",
                         "qmk7#2.txt: the file was not found", "qmksrtx.txt: the file was not found"}));
}

}  // namespace
}  // namespace qm
