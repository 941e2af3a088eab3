/*
 * Tests the lawyer list in a folder: one fixed-width line per lawyer, kept in QMKLAWY.TXT with
 * CRLF line ends. ComposeLawyerLine builds a line, and LawyerNameOf and LawyerPinOf take it apart
 * again. ReadLawyerList and WriteLawyerList move whole lists of such lines between memory and the
 * file: reading drops empty lines and sorts, and writing replaces the file in the given order.
 */
#include "files/lawyer_list_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::TempFolder;

TEST(LawyerListFile, LineHoldsNameAndRightAlignedPin) {
    const std::string line = ComposeLawyerLine("John Smith", "12345");
    // A 10-letter name plus 30 spaces fills a 40-character name field. Then 15 spaces and the
    // 5-character pin right-align the pin in a 20-character field, 60 characters in all.
    EXPECT_EQ(line, "John Smith" + std::string(30, ' ') + std::string(15, ' ') + "12345");
    EXPECT_EQ(line.size(), 60u);
    EXPECT_EQ(LawyerNameOf(line), "John Smith");
    EXPECT_EQ(LawyerPinOf(line), "12345");
    EXPECT_EQ(LawyerPinOf(ComposeLawyerLine("No Pin", "")), "");
}

TEST(LawyerListFile, ReadSkipsEmptyLinesAndSorts) {
    TempFolder folder;
    const std::string zed = ComposeLawyerLine("zed Young", "9");
    const std::string amy = ComposeLawyerLine("Amy Best", "1");
    folder.write("QMKLAWY.TXT", zed + "\r\n\r\n" + amy + "\r\n");
    // The empty middle line is dropped, and the lines come back sorted: the capitalised name
    // first, although it was written last.
    EXPECT_EQ(ReadLawyerList(folder.str()), (std::vector<std::string>{amy, zed}));
}

TEST(LawyerListFile, MissingFileGivesEmptyList) {
    TempFolder folder;
    EXPECT_TRUE(ReadLawyerList(folder.str()).empty());
}

TEST(LawyerListFile, WriteReplacesTheFileInListOrder) {
    TempFolder folder;
    folder.write("QMKLAWY.TXT", "old line\r\n");
    const std::vector<std::string> lines = {ComposeLawyerLine("Amy Best", "1"),
                                            ComposeLawyerLine("Bo Chen", "22")};
    ASSERT_TRUE(WriteLawyerList(folder.str(), lines));
    EXPECT_EQ(folder.read("QMKLAWY.TXT"), lines[0] + "\r\n" + lines[1] + "\r\n");
    EXPECT_EQ(ReadLawyerList(folder.str()), lines);
}

}  // namespace
}  // namespace qm
