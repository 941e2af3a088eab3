/*
 * Checks that ParseNumericTable reads a table as records holding a fixed count of numbers, which
 * may run across lines. Any bad field or short record fails the whole read with a message instead
 * of giving a partial table. LoadNumericTable finds the file in a folder by name.
 */
#include "calc/numeric_table.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qm {
namespace {

using Records = std::vector<std::vector<double>>;

// The 30 on the next line completes the record 50, 6, 26; blank and space-only lines are skipped,
// and fields may carry spaces.
TEST(NumericTableTest, ReadsFixedCountRecordsAcrossLineEndsAndSkipsBlankLines) {
    const NumericTableRead read =
        ParseNumericTable("0,2,9,10\r\n\r\n  \r\n50, 6 ,26\r\n30\r\n100,10.5,43,50", 4);
    ASSERT_TRUE(read.table) << read.error;
    EXPECT_EQ(read.table->records,
              (Records{{0, 2, 9, 10}, {50, 6, 26, 30}, {100, 10.5, 43, 50}}));
}

struct BrokenTable {
    const char* text;
    const char* errorPart;
};

class BrokenNumericTableTest : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenNumericTableTest, IsAReadErrorOfTheWholeTable) {
    const NumericTableRead read = ParseNumericTable(GetParam().text, 4);
    EXPECT_FALSE(read.table);
    EXPECT_NE(read.error.find(GetParam().errorPart), std::string::npos) << read.error;
}

// "0,2,9,1,000" splits into 0, 2, 9, 1 and a lone 000, so the second record ends after 1 of 4
// numbers; a trailing comma gives an empty field, and exponent notation is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenNumericTableTest,
    ::testing::Values(BrokenTable{"0,2,9,10\r\n50,6,26\r\n", "3 of 4"},
                      BrokenTable{"0,2,9,10\r\n50,6,x,30\r\n", "line 2 holds \"x\""},
                      BrokenTable{"0,2,9,10,\r\n", "line 1 holds \"\""},
                      BrokenTable{"0,2,9,1e3\r\n", "\"1e3\""},
                      BrokenTable{"0,2,9,1,000\r\n", "1 of 4"}));

// The upper-case file is found by a lower-case name, and a missing file gives this exact error
// rather than an empty table.
TEST(NumericTableTest, LoadsFromTheDataFolderIgnoringLetterCase) {
    testing::TempFolder folder;
    folder.write("QMKTABLE.TXT", "1,2\r\n3,4\r\n");
    const NumericTableRead read = LoadNumericTable(folder.str(), "qmktable.txt", 2);
    ASSERT_TRUE(read.table) << read.error;
    EXPECT_EQ(read.table->records, (Records{{1, 2}, {3, 4}}));

    const NumericTableRead missing = LoadNumericTable(folder.str(), "qmkother.txt", 2);
    EXPECT_FALSE(missing.table);
    EXPECT_EQ(missing.error, "the file is missing");
}

}  // namespace
}  // namespace qm
