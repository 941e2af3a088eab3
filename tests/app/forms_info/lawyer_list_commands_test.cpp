/*
 * Tests the lawyer list commands. AddLawyer asks for a name, then a PIN, then a yes/no
 * confirmation, returns 0 when it stores a lawyer and -1 when it does not, and keeps the in-memory
 * fixed-width lines sorted and mirrored to the list file in the folder. DeleteLawyer confirms and
 * rewrites that file, and PickLawyer copies a line's name and PIN into the forms.
 */
#include "app/forms_info/lawyer_list_commands.h"

#include <gtest/gtest.h>

#include "files/lawyer_list_file.h"
#include "text/cp1252.h"
#include "text/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Each AddLawyer call consumes a name and a PIN. Names are trimmed, and "ann Baker" sorts before
// "Zed Young" even though 'Z' comes before 'a' in byte order, so the sort ignores case.
TEST(LawyerListCommands, AddedLawyersAreSortedInTheListAndTheFile) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<std::string> lines;
    dialogs.textAnswers = {"  Zed Young  ", "77", "ann Baker", "AB12345"};
    dialogs.yesNoAnswers = {true, true};
    EXPECT_EQ(AddLawyer(lines, folder.str(), dialogs), 0);
    EXPECT_EQ(AddLawyer(lines, folder.str(), dialogs), 0);
    ASSERT_EQ(lines.size(), 2u);
    // A line is the name padded to 40 characters (9 + 31), then the PIN right-aligned in 20 (13 +
    // 7).
    EXPECT_EQ(lines[0], "ann Baker" + std::string(31, ' ') + std::string(13, ' ') + "AB12345");
    EXPECT_EQ(lines[1].substr(0, 9), "Zed Young");
    // The file holds the same lines, in list order, each ending in CRLF.
    EXPECT_EQ(folder.read(kLawyerListFileName), lines[0] + "\r\n" + lines[1] + "\r\n");
    // shown[0] and shown[1] are the first call's name and PIN prompts, so shown[2] is its
    // confirmation.
    EXPECT_EQ(dialogs.shown[2].text, "You have entered: \n\nLawyer: Zed Young" + std::string(31, ' ') +
                                         "\nPIN:          77\n\nIs this correct?");
    // Every queued answer was used, so each call asked exactly name, PIN and confirmation.
    EXPECT_TRUE(dialogs.unanswered.empty());
}

// A 45-character name and a 25-character PIN are cut to 40 and 20 characters, with one message
// each, name first. Fields filled to the limit leave no padding.
TEST(LawyerListCommands, LongNamesAndPinsAreShortenedWithAMessage) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<std::string> lines;
    const std::string longName(45, 'N');
    dialogs.textAnswers = {longName, std::string(25, '7')};
    dialogs.yesNoAnswers = {true};
    AddLawyer(lines, folder.str(), dialogs);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(40, 'N') + std::string(20, '7'));
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"Name has been shortened to 40 characters!",
                                                            "PIN has been shortened to 20 characters!"}));
}

// The list file and the client file are Windows-1252: what they cannot hold
// is left out of the answer, with a message naming it.
TEST(LawyerListCommands, CharactersTheFilesCannotHoldAreLeftOutWithAMessage) {
    // Characters that Windows-1252 cannot hold are dropped from both the name and the PIN. Each
    // field gets one message quoting what was dropped, worded for two characters or for one. The
    // list keeps UTF-8, while the file is written in Windows-1252.
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<std::string> lines;
    dialogs.textAnswers = {"\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k", "IA-\xE2\x98\x83\xE2\x98\x83"};
    dialogs.yesNoAnswers = {true};
    ASSERT_EQ(AddLawyer(lines, folder.str(), dialogs), 0);
    EXPECT_EQ(lines[0], ComposeLawyerLine("ukasz Dvo\xC3\xA1k", "IA-"));
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  "\"\xC5\x81\" and \"\xC5\x99\" cannot be kept in a client file and were left out.",
                  "\"\xE2\x98\x83\" cannot be kept in a client file and was left out."}));
    EXPECT_EQ(folder.read(kLawyerListFileName), Utf8ToCp1252(lines[0]) + "\r\n");
}

// A name of only spaces ends the first call at once. The second call reads a name and an empty
// PIN, and its declined confirmation stores nothing. No file is created and no message is shown.
TEST(LawyerListCommands, NoNameOrNoConfirmationStoresNothing) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<std::string> lines;
    dialogs.textAnswers = {"   ", "Ann Law", ""};
    dialogs.yesNoAnswers = {false};
    EXPECT_EQ(AddLawyer(lines, folder.str(), dialogs), -1);
    EXPECT_EQ(AddLawyer(lines, folder.str(), dialogs), -1);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(FindDataFile(folder.str(), kLawyerListFileName));
    EXPECT_TRUE(dialogs.messages().empty());
}

// Index -1 is no selection, which gives the selection message and -1. The No keeps both lines, yet
// the file is still written with both; the Yes then removes Bo Lee and rewrites the file with one
// line.
TEST(LawyerListCommands, DeleteAsksAndRewritesTheFileEvenWhenCancelled) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<std::string> lines = {ComposeLawyerLine("Ann Law", "1"), ComposeLawyerLine("Bo Lee", "2")};
    EXPECT_EQ(DeleteLawyer(lines, -1, folder.str(), dialogs), -1);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Select someone to remove by clicking the name once"});

    dialogs.yesNoAnswers = {false, true};
    EXPECT_EQ(DeleteLawyer(lines, 1, folder.str(), dialogs), 0);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(folder.read(kLawyerListFileName), lines[0] + "\r\n" + lines[1] + "\r\n");
    EXPECT_EQ(dialogs.shown.back().text, "This will remove Bo Lee from the list.\n\nProceed?");
    EXPECT_EQ(DeleteLawyer(lines, 1, folder.str(), dialogs), 0);
    EXPECT_EQ(folder.read(kLawyerListFileName), lines[0] + "\r\n");
}

// Picking trims the padding from the fixed-width line; the non-ASCII name and the PIN come through
// whole.
TEST(LawyerListCommands, PickingPutsTheTrimmedNameAndPinIntoTheCase) {
    FormsInfo forms;
    PickLawyer(forms, ComposeLawyerLine("Zo\xC3\xAB Quinn", "IA-0042"));
    EXPECT_EQ(forms.lawyerName, "Zo\xC3\xAB Quinn");
    EXPECT_EQ(forms.lawyerPin, "IA-0042");
}

}  // namespace
}  // namespace qm
