/*
 * Exercises opening a client file into a Session through OpenClientFileAt and OpenClientFile.
 * ScriptedDialogs supplies answers in advance and records every dialog and message shown. Each
 * test writes a file into a copied data folder and opens it. It then checks the OpenOutcome
 * status, whether the after-load step ran, which messages appeared, and what the session's case
 * record holds afterwards. The cases cover a normal file, stored password lines, DOS and 1999
 * layouts, an unknown marker, truncated, empty and missing files, and cancelling the file dialog.
 */
#include "app/client_file_open.h"

#include <gtest/gtest.h>

#include "support/file_filled_case.h"
#include "files/client_file_writer.h"
#include "files/password_digest.h"
#include "text/upper_case_text.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session.h"

namespace qm {
namespace {

using testing::FileLines;
using testing::JoinLines;
using testing::ScriptedDialogs;

// Fills fields of several kinds: a name with a non-ASCII letter, a note with an embedded CRLF, a
// party code, affidavit installment lines and a child row. A round trip then shows that each one
// survives writing and reading.
CaseRecord SmithCase() {
    CaseRecord c;
    c.parents[0].name = "Zo\u00eb Smith";
    c.parents[1].name = "Al Smith";
    c.parents[0].wageIncome = "30000.00";
    c.parents[1].wageIncome = "18000.00";
    c.forms.caseNotes = "Called\r\nWill send W-2";
    c.forms.petitionerParty = "NC";
    c.affidavit.InstallmentLines = {{"Car loan                        150.00     3000.00"}, true};
    c.forms.qualifiedDependentChildren = {"Ann                     03/15/98 Y N N Y"};
    return c;
}

class OpenFlowTest : public ::testing::Test {
protected:
    // The session reads from the copied data folder, so tests may add or delete files freely.
    OpenFlowTest() { session.dataPath = data.str(); }

    // Writes the case with empty calculation results and the given password line, and fails the
    // test if the write does not succeed. Returns the path to open.
    std::string save(const CaseRecord& c, const std::string& passwordLine = {},
                     const std::string& name = "smith.qmk") {
        const std::string path = data.file(name);
        EXPECT_TRUE(WriteClientFile(path, c, CalcResults(), passwordLine).written);
        return path;
    }
    OpenOutcome open(const std::string& path) { return OpenClientFileAt(session, dialogs, path); }
    // True if any dialog of kind "password" was shown during the test.
    bool passwordAsked() const {
        for (const auto& s : dialogs.shown) {
            if (s.kind == "password") return true;
        }
        return false;
    }

    testing::DataFolderCopy data;
    Session session;
    ScriptedDialogs dialogs;
};

TEST_F(OpenFlowTest, OpensAFileWithoutQuestionsAndCalculates) {
    const OpenOutcome outcome = open(save(SmithCase()));
    EXPECT_EQ(outcome.status, OpenStatus::Opened);
    EXPECT_TRUE(outcome.afterLoadRan);
    EXPECT_TRUE(outcome.pass.completed);
    EXPECT_TRUE(dialogs.shown.empty());
    const CaseRecord& c = session.caseRecord;
    EXPECT_EQ(c.parents[0].name, "Zo\u00eb Smith");
    EXPECT_EQ(c.forms.caseNotes, "Called\r\nWill send W-2");
    EXPECT_EQ(c.forms.petitionerParty, "NC");
    EXPECT_EQ(c.affidavit.InstallmentLines.lines, SmithCase().affidavit.InstallmentLines.lines);
    // The net income is set and nonzero although the file was written with empty results, so the
    // figures come from a calculation run on the loaded case.
    EXPECT_TRUE(session.results.of(Party::NC).netMonthlyIncome.isSet());
    EXPECT_NE(static_cast<double>(session.results.of(Party::NC).netMonthlyIncome), 0);
}

// The second file has no notes or installment lines, and these must come back empty, so opening
// resets the case instead of laying the new file over the old one.
TEST_F(OpenFlowTest, ASecondFileLeavesNothingOfTheFirst) {
    open(save(SmithCase()));
    CaseRecord other;
    other.parents[0].name = "Other";
    other.forms.qualifiedDependentChildren = {"Bob                     01/02/03 N N N Y"};
    open(save(other, {}, "other.qmk"));
    EXPECT_EQ(session.caseRecord.parents[0].name, "Other");
    EXPECT_TRUE(session.caseRecord.affidavit.InstallmentLines.lines.empty());
    EXPECT_EQ(session.caseRecord.forms.qualifiedDependentChildren,
              other.forms.qualifiedDependentChildren);
    EXPECT_EQ(session.caseRecord.forms.caseNotes, "");
}

struct PasswordCase {
    const char* line;      // line 783 as stored
    const char* entry;     // what the user types ("" = Cancel)
    bool asked;
    bool opens;
};

class OpenPasswordTest : public OpenFlowTest,
                         public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(OpenPasswordTest, ChecksDigestsAndTypedPasswords) {
    const PasswordCase& p = GetParam();
    std::string line = p.line;
    // The word digest stands for a stored digest of "Secret" made by MakePasswordDigest with 1000
    // as its second argument. Any other line is stored exactly as written.
    if (line == "digest") line = *MakePasswordDigest("Secret", 1000);
    session.caseRecord.parents[0].name = "previous case";
    if (p.asked) dialogs.textAnswers.push_back(p.entry);
    const OpenOutcome outcome = open(save(SmithCase(), line));
    EXPECT_EQ(passwordAsked(), p.asked);
    if (p.opens) {
        EXPECT_EQ(outcome.status, OpenStatus::Opened);
        EXPECT_EQ(session.caseRecord.parents[0].name, "Zo\u00eb Smith");
    } else {
        EXPECT_EQ(outcome.status, OpenStatus::WrongPassword);
        EXPECT_FALSE(outcome.afterLoadRan);
        EXPECT_EQ(dialogs.messages(),
                  std::vector<std::string>{"The password you entered was not correct!"});
        // A refused password leaves a fresh case record, neither the previous case nor the file's
        // contents.
        EXPECT_EQ(session.caseRecord.parents[0].name, "") << "a new case, not the previous one";
        EXPECT_TRUE(session.caseRecord.affidavit.InstallmentLines.lines.empty());
    }
    if (p.asked) {
        EXPECT_EQ(dialogs.shown[0].text,
                  "This file is password protected. \n\nPlease enter the password...");
    }
}

// Blank and single-space lines open with no prompt. A digest or a plain stored password opens only
// on the exact typed text, so a change of letter case or a cancel is refused.
INSTANTIATE_TEST_SUITE_P(
    Passwords, OpenPasswordTest,
    ::testing::Values(PasswordCase{"", "", false, true}, PasswordCase{" ", "", false, true},
                      PasswordCase{"digest", "Secret", true, true},
                      PasswordCase{"digest", "secret", true, false},
                      PasswordCase{"digest", "", true, false},
                      PasswordCase{"Secret", "Secret", true, true},
                      PasswordCase{"Secret", "SECRET", true, false}));

TEST_F(OpenFlowTest, RefusesDosFilesAndLeavesTheCase) {
    session.caseRecord.parents[0].name = "kept";
    std::string dos;
    // The file is only the DOS marker line repeated. The open stops on the marker and leaves the
    // session's case untouched.
    for (int i = 0; i < 235; ++i) dos += "WQMK04\r\n";
    const OpenOutcome outcome = open(data.write("old.dat", dos));
    EXPECT_EQ(outcome.status, OpenStatus::DosFile);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  "This file was produced by the Quillmark DOS program and is no longer "
                  "supported.\n\nYou can, however, open this file and save it in 2001 or "
                  "previous year versions of the Quillmark."});
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
    EXPECT_FALSE(outcome.afterLoadRan);
}

TEST_F(OpenFlowTest, AnUnknownMarkerReadsNothingButRecalculates) {
    session.caseRecord.parents[0].name = "kept";
    const auto lines = FileLines(ComposeClientFile(SmithCase(), CalcResults()));
    auto changed = lines;
    // Only the first line changes, to a lower-case marker. Nothing from the file is loaded, yet
    // the after-load step still runs and no dialog appears.
    changed[0] = "wqmk04";
    const OpenOutcome outcome = open(data.write("odd.qmk", JoinLines(changed)));
    EXPECT_EQ(outcome.status, OpenStatus::UnknownMarker);
    EXPECT_TRUE(outcome.afterLoadRan);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
}

TEST_F(OpenFlowTest, Opens1999FilesAfterSayingSo) {
    dialogs.textAnswers.push_back("Secret");
    const OpenOutcome outcome =
        open(data.write("smith.dat", testing::File1999(SmithCase(), "Secret")));
    EXPECT_EQ(outcome.status, OpenStatus::Opened);
    EXPECT_EQ(outcome.layout, ClientFileLayout::Layout1999);
    EXPECT_EQ(dialogs.shown[0].text, "This is a 1999 Quillmark file");
    EXPECT_TRUE(passwordAsked());
    EXPECT_EQ(session.caseRecord.parents[0].name, "Zo\u00eb Smith");
    // The 1999 file yields "C" as petitioner party, although SmithCase set "NC".
    EXPECT_EQ(session.caseRecord.forms.petitionerParty, "C");
}

TEST_F(OpenFlowTest, AShort1999FileKeepsWhatWasReadAndCalculates) {
    const auto lines = FileLines(testing::File1999(SmithCase(), ""));
    const OpenOutcome outcome = open(data.write(
        "smith.dat", JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + 160))));
    EXPECT_EQ(outcome.status, OpenStatus::Damaged);
    EXPECT_TRUE(outcome.afterLoadRan);
    EXPECT_EQ(dialogs.messages().back(),
              "Unable to continue opening this 1999 data file.  The program has attempted to "
              "read the file however some of the file appears to be missing.");
    EXPECT_EQ(session.caseRecord.parents[0].name, "Zo\u00eb Smith");
}

TEST_F(OpenFlowTest, AMissingFileSaysNotFound) {
    session.caseRecord.parents[0].name = "kept";
    const std::string path = data.file("gone.qmk");
    const OpenOutcome outcome = open(path);
    EXPECT_EQ(outcome.status, OpenStatus::NotFound);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    // The first message starts with the data folder, "--", the path and Error 6; the second names
    // the path in upper case.
    EXPECT_EQ(dialogs.messages()[0].rfind(data.str() + "--" + path + "\n\nError 6", 0), 0u)
        << dialogs.messages()[0];
    EXPECT_EQ(dialogs.messages()[1], UpperCase(path) + "  -  NOT FOUND");
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
}

TEST_F(OpenFlowTest, ATruncatedFileRestartsFiveTimesThenGivesUp) {
    const auto lines = FileLines(ComposeClientFile(SmithCase(), CalcResults()));
    const std::string path =
        data.write("cut.qmk", JoinLines(std::vector<std::string>(lines.begin(),
                                                                 lines.begin() + 500)));
    const OpenOutcome outcome = open(path);
    EXPECT_EQ(outcome.status, OpenStatus::Damaged);
    EXPECT_FALSE(outcome.afterLoadRan);
    // One failure comes from the first attempt and one from each of five restarts. From the second
    // failure on, the error is NoBeginStream.
    ASSERT_EQ(outcome.failures.size(), 6u);
    EXPECT_EQ(outcome.failures[0], (ReadFailure{ReadError::EndOfFile, 501}));
    EXPECT_EQ(outcome.failures[1].error, ReadError::NoBeginStream);
    const std::string first =
        data.str() + "--" + path + "\n\nError 1 (the file ends too early)\n\nLine 501";
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 7u);  // five restarts, the sixth failure shown twice
    EXPECT_EQ(messages[0], first);
    EXPECT_EQ(messages[5], messages[6]);
    // Unlike the DOS, missing and empty cases, a truncated file leaves in the case the fields read
    // before the break.
    EXPECT_EQ(session.caseRecord.parents[0].name, "Zo\u00eb Smith") << "what was read stays";
}

TEST_F(OpenFlowTest, AnEmptyFileIsShownTwiceAndLeavesTheCase) {
    session.caseRecord.parents[0].name = "kept";
    const OpenOutcome outcome = open(data.write("empty.qmk", ""));
    EXPECT_EQ(outcome.status, OpenStatus::Damaged);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    // The same message appears twice and the previous case stays as it was.
    EXPECT_EQ(dialogs.messages()[0], dialogs.messages()[1]);
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
}

TEST_F(OpenFlowTest, TheOpenDialogOffersClientFiles) {
    // A nullopt file answer cancels the open dialog before any file is read.
    dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(OpenClientFile(session, dialogs, data.str(), {}).status, OpenStatus::Cancelled);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Open Client File");
}

}  // namespace
}  // namespace qm
