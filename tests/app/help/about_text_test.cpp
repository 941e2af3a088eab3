/*
 * Checks the two texts of the About box and its table-file check: the upper text must hold the
 * year and the program's description set off by blank lines, the lower text joins a fixed update
 * line with both folder paths exactly as given, and AboutCheckFileOpens reports whether the table
 * file can be opened in a folder.
 */
#include "app/help/about_text.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::TempFolder;

TEST(AboutTextTest, UpperTextNamesWhatTheProgramDoes) {
    const std::string text = AboutProgramText();
    EXPECT_NE(text.find("2004"), std::string::npos);
    EXPECT_NE(text.find("\n\nThis program calculates child support according to the Child Support "
                        "Guidelines of the State of Iowa and prepares an affidavit of financial "
                        "status.\n\n"),
              std::string::npos);
}

TEST(AboutTextTest, LowerTextShowsBothFoldersAsTheyAreOnDisk) {
    EXPECT_EQ(AboutFoldersText("/home/ann/Clients", "/opt/quillmark/data"),
              "Program update created on January 26, 2004.\n"
              "Current file directory:  /home/ann/Clients\n"
              "Calculation Directory: /opt/quillmark/data");
}

TEST(AboutTextTest, CheckFileOpensOnlyWhenTheTableIsThere) {
    TempFolder folder;
    // The folder starts empty, so the same folder gives the false result before the file is
    // written and the true result after.
    EXPECT_FALSE(AboutCheckFileOpens(folder.str()));
    // The file name is written in capitals, so the check must still find it under that spelling.
    folder.write("QMK7#1.TXT", "1,2,3\r\n");  // copied from Windows in capitals
    EXPECT_TRUE(AboutCheckFileOpens(folder.str()));
}

}  // namespace
}  // namespace qm
