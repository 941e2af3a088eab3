/*
 * Tests the file that remembers the lawyer and firm details. RememberLawyerAndFirm writes the
 * FormsInfo values one per line, in Windows-1252 with CRLF ends, and reports the outcome through
 * the dialogs. LoadRememberedValues reads the lines back into the same fields in the same order
 * and returns how many lines it used. LoadRememberedValuesAtStartUp also creates a missing file or
 * pads a short one to fifteen blank-filled lines. The cases cover line breaks and unencodable
 * characters in values, blanks around values, the letter case of the file name and a write that
 * cannot replace what stands there.
 */
#include "files/remembered_lawyer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "text/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Every remembered field is set, but one reserved value and the fax are empty, so a round trip
// must also keep empty values on their own lines.
FormsInfo RememberedForms() {
    FormsInfo f;
    f.countyWhereFiling = "Polk";
    // The literal is split so that the escape \xAD ends before the letter a, which would otherwise
    // be read as a further hex digit.
    f.lawyerName = "Mar\xC3\xAD" "a Lee";  // stored as one Windows-1252 byte
    f.firmName = "Lee & Roe";
    f.firmStreet = "1 Main St";
    f.firmCity = "Ames";
    f.firmState = "IA";
    f.firmZipCode = "50010";
    f.firmPhone = "515-555-0100";
    f.rememberedReserved = {"r1", "", "r3", "r4"};
    f.lawyerPin = "AT0001";
    f.firmFax = "";
    return f;
}

TEST(RememberedLawyer, RoundTripWritesExactlyFourteenLines) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    const FormsInfo written = RememberedForms();
    ASSERT_TRUE(RememberLawyerAndFirm(written, folder.str(), dialogs));
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"The lawyer and law firm information has been saved."});

    const std::string bytes = folder.read(kRememberedFileName);
    EXPECT_EQ(bytes.substr(0, 6), "Polk\r\n");
    // The two UTF-8 bytes of that letter reach the file as the single byte 0xED.
    EXPECT_NE(bytes.find("Mar\xED" "a Lee\r\n"), std::string::npos);
    // The file ends with the pin line and then the empty fax line, "AT0001\r\n" and "\r\n", ten
    // bytes in all.
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "AT0001\r\n\r\n");
    EXPECT_EQ(SplitLines(bytes).size(), kRememberedValueCount);

    FormsInfo read;
    // A preset fax shows that an empty line in the file overwrites the field with an empty value
    // rather than leaving the field as it was.
    read.firmFax = "old fax";
    EXPECT_EQ(LoadRememberedValues(read, folder.str()), kRememberedValueCount);
    EXPECT_EQ(read, written);
}

TEST(RememberedLawyer, LineBreaksAndForeignCharactersKeepEveryValueOnItsLine) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    FormsInfo written = RememberedForms();
    written.firmName = "Lee &\r\nRoe";          // pasted across two lines
    written.firmStreet = "1 Main\nSt";
    written.firmCity = "\xE6\x9D\xB1\xE4\xBA\xAC";  // no Windows-1252 form
    ASSERT_TRUE(RememberLawyerAndFirm(written, folder.str(), dialogs));
    // Still fourteen lines: breaks inside values are replaced before writing, so no value spills
    // onto the next line.
    EXPECT_EQ(SplitLines(folder.read(kRememberedFileName)).size(), kRememberedValueCount);

    FormsInfo read;
    LoadRememberedValues(read, folder.str());
    EXPECT_EQ(read.firmName, "Lee &  Roe");  // each line-end character a space, as client files do
    EXPECT_EQ(read.firmStreet, "1 Main St");
    // Each character that has no Windows-1252 form is read back as a question mark.
    EXPECT_EQ(read.firmCity, "??");
    EXPECT_EQ(read.lawyerPin, "AT0001");
    EXPECT_EQ(read.firmFax, "");
}

TEST(RememberedLawyer, BlanksAroundAValueAreNotPartOfIt) {
    TempFolder folder;
    // Three lines: blanks only, a name with a space on each side, and a firm name led by a tab.
    folder.write(kRememberedFileName, "  \r\n Ann Law \r\n\tLee &  Roe\r\n");
    FormsInfo f;
    f.countyWhereFiling = "old";
    // A line of blanks trims to nothing, so the county's old value is replaced by an empty one.
    EXPECT_EQ(LoadRememberedValues(f, folder.str()), 3u);
    EXPECT_EQ(f.countyWhereFiling, "");
    EXPECT_EQ(f.lawyerName, "Ann Law");
    // Only the ends are trimmed; the double space inside the firm name stays.
    EXPECT_EQ(f.firmName, "Lee &  Roe");
}

TEST(RememberedLawyer, ReadsTheFileWhateverTheCaseOfItsName) {
    TempFolder folder;
    // The file is written under an upper-case name, and the loader finds it there.
    folder.write("QMKMEM.TXT", "Story\r\nAnn Law\r\n");
    FormsInfo f;
    f.firmName = "kept";
    EXPECT_EQ(LoadRememberedValues(f, folder.str()), 2u);
    EXPECT_EQ(f.countyWhereFiling, "Story");
    EXPECT_EQ(f.lawyerName, "Ann Law");
    EXPECT_EQ(f.firmName, "kept");  // past the end of a short file

    // Remembering replaces that file instead of adding a second one.
    ASSERT_TRUE(WriteRememberedFile(f, folder.str()));
    // One entry in the folder: remembering wrote to the QMKMEM.TXT that was already there, and no
    // second file appeared beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(SplitLines(folder.read("QMKMEM.TXT")).size(), kRememberedValueCount);
}

TEST(RememberedLawyer, MissingFileChangesNothing) {
    TempFolder folder;
    FormsInfo f = RememberedForms();
    // Zero lines used and the values left as they were. Unlike the start-up load, this load does
    // not create the file.
    EXPECT_EQ(LoadRememberedValues(f, folder.str()), 0u);
    EXPECT_EQ(f, RememberedForms());
    EXPECT_FALSE(std::filesystem::exists(folder.file(kRememberedFileName)));
}

TEST(RememberedLawyer, StartUpCreatesFifteenBlankLinesAndShowsThem) {
    TempFolder folder;
    FormsInfo f;
    LoadRememberedValuesAtStartUp(f, folder.str());
    std::string expected;
    // Each blank line is two spaces and a CRLF, fifteen times.
    for (int i = 0; i < 15; ++i) expected += "  \r\n";
    EXPECT_EQ(folder.read(kRememberedFileName), expected);
    // The first start already has what every later one reads back: empty
    // values, so that the missing-information report names them.
    EXPECT_EQ(f, FormsInfo{});

    FormsInfo again;
    LoadRememberedValuesAtStartUp(again, folder.str());
    // The second start reads the file made by the first, gets the same empty values and leaves the
    // file unchanged.
    EXPECT_EQ(again, f);
    EXPECT_EQ(folder.read(kRememberedFileName), expected);
}

TEST(RememberedLawyer, StartUpRewritesAShortFileKeepingItsValues) {
    TempFolder folder;
    folder.write("QMKMEM.TXT", "Linn\r\nAnn Law\r\n");  // copied from an earlier version
    FormsInfo f;
    LoadRememberedValuesAtStartUp(f, folder.str());
    std::string expected = "Linn\r\nAnn Law\r\n";
    // The two values stay at the top, and thirteen blank lines pad the file to fifteen.
    for (int i = 0; i < 13; ++i) expected += "  \r\n";
    EXPECT_EQ(folder.read("QMKMEM.TXT"), expected);
    EXPECT_EQ(f.countyWhereFiling, "Linn");
    EXPECT_EQ(f.lawyerName, "Ann Law");
    EXPECT_EQ(f.firmName, "");
    EXPECT_EQ(f.firmFax, "");
}

TEST(RememberedLawyer, StartUpLeavesAWholeFileAlone) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(RememberLawyerAndFirm(RememberedForms(), folder.str(), dialogs));
    const std::string written = folder.read(kRememberedFileName);
    FormsInfo f;
    LoadRememberedValuesAtStartUp(f, folder.str());
    // A file written by RememberLawyerAndFirm is read as it is and left byte for byte.
    EXPECT_EQ(f, RememberedForms());
    EXPECT_EQ(folder.read(kRememberedFileName), written);
}

TEST(RememberedLawyer, FailedWriteKeepsWhatStandsThereAndSaysSo) {
    TempFolder folder;
    // A file cannot replace a folder of its name.
    std::filesystem::create_directory(folder.file(kRememberedFileName));
    // A file inside that folder shows whether the failed write disturbed anything.
    folder.write(std::string(kRememberedFileName) + "/kept", "old\r\n");
    ScriptedDialogs dialogs;
    EXPECT_FALSE(RememberLawyerAndFirm(RememberedForms(), folder.str(), dialogs));
    EXPECT_EQ(folder.read(std::string(kRememberedFileName) + "/kept"), "old\r\n");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // Exactly one message is shown, and it is not the notice of success.
    EXPECT_NE(dialogs.messages()[0], "The lawyer and law firm information has been saved.");
}

}  // namespace
}  // namespace qm
