/*
 * Checks how a client file is named and saved. ApplyClientFileExtension's naming rules are tested
 * on their own. SaveClientFile is then run through its whole dialogue with ScriptedDialogs, which
 * replays queued file, yes/no and text answers in order and records every dialog it shows,
 * including the file dialog itself. The fixture keeps one Session, one dialog script and one
 * temporary folder for the whole test, so a test that saves several times consumes its queued
 * answers across those saves. The cases cover renaming, a declined overwrite, cancelling, password
 * confirmation, replacing the damaged file a case came from, and a failed write.
 */
#include "app/file_panel/client_file_save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_filled_case.h"
#include "files/password_digest.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

using testing::FileLines;
using testing::ScriptedDialogs;
using testing::TempFolder;

// One naming case: the name as chosen in the dialog, the path expected back, and whether the
// result counts as a rename that the user is told about.
struct NameCase {
    std::string chosen;
    const char* path;
    bool renamed;
};

class ClientFileExtensionTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ClientFileExtensionTest, AppliesTheNameRulesExactly) {
    const ClientFileName name = ApplyClientFileExtension(GetParam().chosen);
    EXPECT_EQ(name.path, GetParam().path);
    EXPECT_EQ(name.renamed, GetParam().renamed);
}

// No extension gains .qmk, and lowercase .dat is replaced by .qmk. Only a lowercase .qmk is kept
// as it is: capital .QMK or .DAT is not recognised, so .qmk is appended. Surrounding spaces are
// trimmed without counting as a rename. The last name is built with an explicit length of 13 so
// that its trailing NUL survives into the string; the NUL is dropped, again without a rename.
INSTANTIATE_TEST_SUITE_P(
    Names, ClientFileExtensionTest,
    ::testing::Values(NameCase{"/c/smith", "/c/smith.qmk", true},
                      NameCase{"/c/smith.dat", "/c/smith.qmk", true},
                      NameCase{"/c/smith.qmk", "/c/smith.qmk", false},
                      NameCase{"/c/SMITH.QMK", "/c/SMITH.QMK.qmk", true},
                      NameCase{"/c/smith.DAT", "/c/smith.DAT.qmk", true},
                      NameCase{"  /c/smith.qmk ", "/c/smith.qmk", false},
                      NameCase{std::string("/c/smith.qmk\0", 13), "/c/smith.qmk", false}));

class SaveDialogueTest : public ::testing::Test {
protected:
    // Starts the dialogue in the temporary folder; `password` decides whether the password prompts
    // are run.
    SaveOutcome save(bool password) {
        return SaveClientFile(session, dialogs, folder.str(), {}, password);
    }
    Session session;
    ScriptedDialogs dialogs;
    TempFolder folder;
};

// Choosing smith.dat saves as smith.qmk: the user is told of the rename before the confirmation,
// and nothing is written under the chosen name.
TEST_F(SaveDialogueTest, RenamesTellsAndConfirms) {
    session.caseRecord.parents[0].name = "Zo\u00eb";
    // The queued file answer is what the save dialog returns.
    dialogs.fileAnswers.push_back(folder.file("smith.dat"));
    const SaveOutcome outcome = save(false);
    EXPECT_EQ(outcome.status, SaveStatus::Saved);
    // The path as it is on disk: in capitals it would name another file here.
    const std::string saved = folder.str() + "/smith.qmk";
    // Exactly two messages, in this order: the rename notice, then the confirmation, in which the
    // path is set off by two spaces on each side.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  "The file name will be saved with the extension QMK.\n\nYour data file has "
                  "been renamed to " + saved,
                  "The file  " + saved + "  has been saved"}));
    EXPECT_EQ(dialogs.shown.back().title, "File Saved Successfully");
    const auto lines = FileLines(folder.read("smith.qmk"));
    // Line index 1 of the saved file holds the first parent's name, and its non-ASCII character
    // comes back unchanged.
    EXPECT_EQ(lines[1], "Zo\u00eb");
    // Index 782 is the password line; with no password it is empty (compare the digest stored
    // there in the password test).
    EXPECT_EQ(lines[782], "");
    EXPECT_FALSE(std::filesystem::exists(folder.file("smith.dat")));
}

// An existing file plus a No to the overwrite question gives OverwriteDeclined, and the old
// content stays byte for byte.
TEST_F(SaveDialogueTest, DecliningToOverwriteWritesNothing) {
    folder.write("smith.qmk", "old");
    dialogs.fileAnswers.push_back(folder.file("smith.qmk"));
    dialogs.yesNoAnswers.push_back(false);
    EXPECT_EQ(save(false).status, SaveStatus::OverwriteDeclined);
    EXPECT_EQ(folder.read("smith.qmk"), "old");
    // Two dialogs are shown: the file dialog at index 0, then the overwrite question.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Overwrite file?");
    EXPECT_NE(dialogs.shown[1].text.find(" aready exists.\n\nAre you absolutely sure you want to "
                                         "overwrite it?"),
              std::string::npos);
}

// A file dialog that returns nullopt is a cancel, and no message follows it.
TEST_F(SaveDialogueTest, CancelledDialogAndCancelledPasswordWriteNothing) {
    dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(save(false).status, SaveStatus::Cancelled);
    EXPECT_TRUE(dialogs.messages().empty());

    // Two ways to cancel the password: an empty first entry, or "Secret" followed by an empty
    // confirmation. Each gives PasswordCancelled, a single message, and no file.
    for (const std::deque<std::string>& answers :
         {std::deque<std::string>{""}, std::deque<std::string>{"Secret", ""}}) {
        dialogs.fileAnswers.push_back(folder.file("smith.qmk"));
        dialogs.textAnswers = answers;
        // Clearing `shown` limits messages() to this round, and textAnswers is replaced rather
        // than appended so that no leftover answer leaks into the next round.
        dialogs.shown.clear();
        EXPECT_EQ(save(true).status, SaveStatus::PasswordCancelled);
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"The file has not been saved"});
        EXPECT_FALSE(std::filesystem::exists(folder.file("smith.qmk")));
    }
}

// The first pair of entries differ only in case, which triggers the retry message; the second pair
// match, so the save goes through.
TEST_F(SaveDialogueTest, DifferentEntriesAskAgainThenTheDigestIsStored) {
    session.caseRecord.parents[0].name = "Daniel Smith";
    dialogs.fileAnswers.push_back(folder.file("smith.qmk"));
    dialogs.textAnswers = {"Secret", "secret", "Secret", "Secret"};
    EXPECT_EQ(save(true).status, SaveStatus::Saved);
    EXPECT_EQ(dialogs.messages().front(), "You typed two different passwords. Please try again.");
    const auto lines = FileLines(folder.read("smith.qmk"));
    const std::string line = lines[782];
    // The password line holds a digest that verifies against "Secret", and the password text
    // itself appears nowhere in the file.
    EXPECT_TRUE(IsPasswordDigest(line));
    EXPECT_TRUE(PasswordMatches(line, "Secret"));
    EXPECT_EQ(folder.read("smith.qmk").find("Secret"), std::string::npos);
    // As the help and the manual pages say: the password is no encryption,
    // the case stays plain text that any editor shows.
    EXPECT_EQ(lines[1], "Daniel Smith");
}

// damagedOrigin records the path the case was opened from and the parts that were lost. Saving
// over that path asks an extra question, and only a successful replacement clears the record.
TEST_F(SaveDialogueTest, ReplacingTheDamagedFileTheCaseCameFromAsksFirst) {
    const std::string damaged = folder.write("cut.qmk", "WQMK04\r\nAnn\r\n");
    folder.write("other.qmk", "another case");
    session.caseRecord.parents[0].name = "Ann";
    session.damagedOrigin = DamagedOrigin{damaged, {"the installments and the qualified dependent children"}};

    // Another existing file asks only the usual question.
    dialogs.fileAnswers = {folder.file("other.qmk")};
    // Overwriting some other file asks only the overwrite question and leaves damagedOrigin set.
    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(save(false).status, SaveStatus::Saved);
    EXPECT_EQ(dialogs.shown[1].title, "Overwrite file?");
    EXPECT_TRUE(session.damagedOrigin) << "the damaged file is still as it was";

    // Over the damaged file (named another way): No keeps it.
    dialogs.shown.clear();
    // The path is spelled with "/./" and is still recognised as the damaged file. Yes to the
    // overwrite and No to the damage warning gives DamagedFileKept.
    dialogs.fileAnswers = {folder.str() + "/./cut.qmk"};
    dialogs.yesNoAnswers = {true, false};
    EXPECT_EQ(save(false).status, SaveStatus::DamagedFileKept);
    EXPECT_EQ(folder.read("cut.qmk"), "WQMK04\r\nAnn\r\n");
    // Three dialogs: the file dialog, the overwrite question and the damage warning. The warning
    // names the file, lists each lost part after "- ", and says the loss is permanent.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].title, "Damaged file");
    EXPECT_NE(dialogs.shown[2].text.find(damaged + "  was damaged when it was opened."), std::string::npos);
    EXPECT_NE(dialogs.shown[2].text.find("- the installments and the qualified dependent children"),
              std::string::npos);
    EXPECT_NE(dialogs.shown[2].text.find("lost for good"), std::string::npos);

    // Yes replaces it, and the file is whole again: no more question.
    dialogs.fileAnswers = {damaged, damaged};
    dialogs.yesNoAnswers = {true, true, true};
    EXPECT_EQ(save(false).status, SaveStatus::Saved);
    // A last line of "end stream" shows that the whole case was written.
    EXPECT_EQ(FileLines(folder.read("cut.qmk")).back(), "end stream");
    // A successful replacement clears damagedOrigin, which is why the second save below asks only
    // the overwrite question.
    EXPECT_FALSE(session.damagedOrigin);
    dialogs.shown.clear();
    EXPECT_EQ(save(false).status, SaveStatus::Saved);
    // No damage warning this time, so only three dialogs.
    ASSERT_EQ(dialogs.shown.size(), 3u);  // the dialog, the question, the confirmation
    EXPECT_EQ(dialogs.shown[1].title, "Overwrite file?") << "only the overwrite question";
}

// Saving into a subfolder that does not exist fails. The status is Failed, the failure text is not
// empty, and the last dialog reports the file as not saved.
TEST_F(SaveDialogueTest, AFailedWriteIsReportedNotCalledSaved) {
    dialogs.fileAnswers.push_back(folder.file("missing/smith.qmk"));
    const SaveOutcome outcome = save(false);
    EXPECT_EQ(outcome.status, SaveStatus::Failed);
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_EQ(dialogs.shown.back().title, "File Not Saved");
}

}  // namespace
}  // namespace qm
