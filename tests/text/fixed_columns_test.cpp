/*
 * Tests padding and column cuts that count UTF-8 characters rather than bytes, the rule that
 * longer texts are left uncut, trimming of spaces only, and a case-insensitive sort.
 */
#include "text/fixed_columns.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FixedColumns, WidthsCountCharactersNotBytes) {
    // "José" is five bytes in memory but one column per character in files.
    EXPECT_EQ(PadRight("Jos\xC3\xA9", 6), "Jos\xC3\xA9  ");
    EXPECT_EQ(PadLeft("\xC3\xA9", 3), "  \xC3\xA9");
    // Columns are 1-based and "é" fills column 1, so two columns from column 2 are "ab".
    EXPECT_EQ(ColumnText("\xC3\xA9" "abc", 2, 2), "ab");
    EXPECT_EQ(FirstCharacters("\xC3\xA9" "abc", 2), "\xC3\xA9" "a");
}

TEST(FixedColumns, LongerTextsAreNeverCut) {
    EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
    EXPECT_EQ(PadLeft("abcdef", 3), "abcdef");
}

TEST(FixedColumns, ColumnsPastTheEndAreEmpty) {
    EXPECT_EQ(ColumnText("abc", 5, 2), "");
    EXPECT_EQ(ColumnsFrom("abc", 3), "c");
    EXPECT_EQ(ColumnsFrom("abc", 9), "");
}

TEST(FixedColumns, TrimRemovesOnlyBlanks) {
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
    // Tabs are not blanks, so they stay.
    EXPECT_EQ(TrimSpaces("\ta\t"), "\ta\t");
}

TEST(FixedColumns, SortIgnoresLetterCaseAndKeepsEqualLinesInOrder) {
    std::vector<std::string> lines = {"pickup", "Boat", "apple", "BOAT"};
    SortIgnoringCase(lines);
    // "Boat" and "BOAT" compare equal and keep their input order, so the sort is stable.
    EXPECT_EQ(lines, (std::vector<std::string>{"apple", "Boat", "BOAT", "pickup"}));
}

}  // namespace
}  // namespace qm
