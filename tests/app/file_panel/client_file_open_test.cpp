/*
 * Exercises opening client files into a Session. Each test writes a file into its own copy of the
 * data folder, either through WriteClientFile or as hand-cut or hand-edited lines, and opens it
 * with ScriptedDialogs. The dialogs answer password and file prompts from queues filled before the
 * call and record every message shown. Each test then checks the OpenOutcome status, whether the
 * after-load steps and the calculation pass ran, and what the session's case holds afterwards:
 * kept, replaced by the file, or reset to a new case. Damaged files are also checked through
 * session.damagedOrigin and DamagedFileMessage.
 */
#include "app/file_panel/client_file_open.h"

#include <gtest/gtest.h>

#include "support/file_filled_case.h"
#include "files/client_file_writer.h"
#include "files/password_digest.h"
#include "app/file_panel/damaged_file.h"
#include "text/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

using testing::FileLines;
using testing::JoinLines;
using testing::ScriptedDialogs;

// The name carries a non-ASCII letter and the notes a CR LF, so the tests can show that both come
// back from the file unchanged. It also has one installment line and one qualified dependent
// child, so list handling is covered too.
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
    // Every test reads tables from its own folder copy, so writing test files there cannot touch
    // the shipped data.
    OpenFlowTest() { session.dataPath = data.str(); }

    // The file is saved with empty CalcResults, so any figures seen after opening come from the
    // pass the open runs. An empty passwordLine is one of the cases in the password table below
    // that opens without a prompt.
    std::string save(const CaseRecord& c, const std::string& passwordLine = {},
                     const std::string& name = "smith.qmk") {
        const std::string path = data.file(name);
        EXPECT_TRUE(WriteClientFile(path, c, CalcResults(), passwordLine).written);
        return path;
    }
    OpenOutcome open(const std::string& path) { return OpenClientFileAt(session, dialogs, path); }
    // This scans every shown dialog, not just the first, because a 1999 file shows a message
    // before its password prompt.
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

// A set, non-zero NC net monthly income proves that the pass ran on the loaded wages, since the
// file held no results.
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
    EXPECT_TRUE(session.results.of(Party::NC).netMonthlyIncome.isSet());
    EXPECT_NE(static_cast<double>(session.results.of(Party::NC).netMonthlyIncome), 0);
}

// The second file has no installment lines and no notes. Empty values afterwards show that lists
// and text are replaced whole rather than merged with the first case.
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
    // Whether a password prompt is expected, and therefore whether an answer is queued for it.
    bool asked;
    bool opens;
};

class OpenPasswordTest : public OpenFlowTest,
                         public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(OpenPasswordTest, ChecksDigestsAndTypedPasswords) {
    const PasswordCase& p = GetParam();
    std::string line = p.line;
    // The word "digest" stands for a real digest of "Secret" made at open time, so the table can
    // name it without storing the digest text.
    if (line == "digest") line = *MakePasswordDigest("Secret", 1000);
    // Giving the current case a name lets a refused open show that the session became a new, empty
    // case rather than keeping this one.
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
        EXPECT_EQ(session.caseRecord.parents[0].name, "") << "a new case, not the previous one";
        EXPECT_TRUE(session.caseRecord.affidavit.InstallmentLines.lines.empty());
    }
    if (p.asked) {
        EXPECT_EQ(dialogs.shown[0].text,
                  "This file is password protected. \n\nPlease enter the password...");
    }
}

// Empty and single-space lines open without a prompt. A digest accepts only "Secret" exactly; a
// wrong letter case or a cancel ("") is refused. A stored plain "Secret" is compared with the
// letter case counted too.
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
    // A file of 235 lines of the WQMK04 marker is what this test expects to be refused as a DOS
    // file.
    for (int i = 0; i < 235; ++i) dos += "WQMK04\r\n";
    const OpenOutcome outcome = open(data.write("old.dat", dos));
    EXPECT_EQ(outcome.status, OpenStatus::DosFile);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  "This file was produced by the Quillmark DOS program and is no longer "
                  "supported.\n\nYou can, however, open this file and save it in 2001 or "
                  "previous year versions of the Quillmark."});
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
    // A refused DOS file runs no after-load steps, unlike an unknown marker below.
    EXPECT_FALSE(outcome.afterLoadRan);
}

TEST_F(OpenFlowTest, AnUnknownMarkerReadsNothingButRecalculates) {
    session.caseRecord.parents[0].name = "kept";
    const auto lines = FileLines(ComposeClientFile(SmithCase(), CalcResults()));
    auto changed = lines;
    // Only the first line's marker changes, to lower case. The rest of the file is a valid
    // current-layout file, yet nothing of it is read.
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
    // The open yields "C" although SmithCase stores "NC", which is what File1999 produces for this
    // case.
    EXPECT_EQ(session.caseRecord.forms.petitionerParty, "C");
}

TEST_F(OpenFlowTest, A1999FileWithAWrongPasswordLeavesANewCaseWithItsAfterLoadSteps) {
    session.caseRecord.parents[0].name = "previous case";
    dialogs.textAnswers.push_back("secret");  // the letter case counts
    const OpenOutcome outcome = open(data.write("smith.dat", testing::File1999(SmithCase(), "Secret")));
    EXPECT_EQ(outcome.status, OpenStatus::WrongPassword);
    // With a wrong password a current-layout file skips its after-load steps, while a 1999 file
    // still runs them and its pass on the new empty case.
    EXPECT_TRUE(outcome.afterLoadRan) << "unlike a file of the current layout";
    EXPECT_TRUE(session.results.guidelineSupport.isSet()) << "the pass ran";
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"This is a 1999 Quillmark file",
                                                            "The password you entered was not correct!"}));
    EXPECT_EQ(session.caseRecord.parents[0].name, "") << "a new case, not the previous one";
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
    // One fault, one message.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], path + "  -  NOT FOUND");
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
}

// The example case cut after `keepLines` lines, as a copy broken off on its
// way from another machine.
struct DamagedCut {
    int keepLines;
    // The expected unread parts, in order, matched as prefixes because the full descriptions go on
    // past these words.
    std::vector<std::string> unreadParts;  // their first words
};

class DamagedFileTest : public OpenFlowTest, public ::testing::WithParamInterface<DamagedCut> {
protected:
    static std::vector<std::string> ExampleLines() {
        // The example file is read from the source tree; value() throws, so the test fails if the
        // file is absent.
        return FileLines(
            ReadFileBytes(std::string(QM_TEST_SOURCE_DIR) + "/examples/hartley-two-children.qmk").value());
    }
};

TEST_P(DamagedFileTest, OpensWhatCanBeReadAndNamesWhatCannot) {
    const DamagedCut& cut = GetParam();
    const auto lines = ExampleLines();
    // The cut points below are line counts in this file, so its length is pinned.
    ASSERT_EQ(lines.size(), 825u);
    const OpenOutcome whole = open(data.write("whole.qmk", JoinLines(lines)));
    ASSERT_EQ(whole.status, OpenStatus::Opened);
    // This open of the whole file gives the reference the cut file's lists are compared against.
    const CaseRecord wholeCase = session.caseRecord;

    session.caseRecord.parents[0].name = "previous case";
    const std::string path = data.write(
        "cut.qmk", JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + cut.keepLines)));
    const OpenOutcome outcome = open(path);
    EXPECT_EQ(outcome.status, OpenStatus::Damaged);
    EXPECT_TRUE(outcome.afterLoadRan);
    EXPECT_TRUE(outcome.pass.completed);
    // The open itself shows nothing for a damaged file of the current layout. The text comes
    // separately from DamagedFileMessage, tested below.
    EXPECT_TRUE(dialogs.shown.empty()) << "the windows say it, once the case is on screen";
    EXPECT_EQ(session.caseRecord.parents[0].name, "Daniel Hartley") << "what was read stays";
    EXPECT_EQ(session.caseRecord.parents[1].wageIncome, "27600.00");

    ASSERT_TRUE(session.damagedOrigin);
    EXPECT_EQ(session.damagedOrigin->path, path);
    const std::vector<std::string>& parts = session.damagedOrigin->unreadParts;
    ASSERT_EQ(parts.size(), cut.unreadParts.size()) << ::testing::PrintToString(parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // rfind(prefix, 0) == 0 is a starts-with test: the part must begin with the expected
        // words.
        EXPECT_EQ(parts[i].rfind(cut.unreadParts[i], 0), 0u) << parts[i];
    }
    const std::string message = DamagedFileMessage(session.dataPath, path, outcome.failures);
    EXPECT_EQ(message.rfind("The file  " + path + "  is damaged.", 0), 0u) << message;
    for (const std::string& part : parts) EXPECT_NE(message.find("- " + part), std::string::npos);
    EXPECT_NE(message.find("\nFile: " + path + "\nData folder: " + session.dataPath + "\n"), std::string::npos)
        << message;
    EXPECT_EQ(message.find("--"), std::string::npos) << message;

    // Lists the file still held whole are the whole file's.
    const AffidavitRecord& a = session.caseRecord.affidavit;
    // For cuts of at least 795 lines the first asset list must match the whole file's. For at
    // least 819 lines the expense lists must match. A cut of 824 lines lacks only the closing
    // line, so the whole case must be equal.
    if (cut.keepLines >= 795) {
        EXPECT_EQ(a.AssetLines[0], wholeCase.affidavit.AssetLines[0]);
    }
    if (cut.keepLines >= 819) {
        EXPECT_EQ(a.ExpenseLines, wholeCase.affidavit.ExpenseLines);
    }
    if (cut.keepLines >= 824) {
        EXPECT_EQ(session.caseRecord, wholeCase);
    }
}

// A cut at 200 loses the later entries, the password line and the affidavit lists. A cut at 500
// loses the password line onward. Later cuts lose ever smaller tails, down to the closing line
// alone at 824.
INSTANTIATE_TEST_SUITE_P(
    Cuts, DamagedFileTest,
    ::testing::Values(
        DamagedCut{200, {"the entries of the case from line 201 ", "the password line",
                         "the affidavit lists and"}},
        DamagedCut{500, {"the password line", "the affidavit lists and"}},
        DamagedCut{796, {"the affidavit lists from the asset lists on"}},
        DamagedCut{815, {"the affidavit lists from the expense lists on"}},
        DamagedCut{820, {"the installments"}},
        DamagedCut{823, {"the qualified dependent children"}},
        DamagedCut{824, {"the closing line"}}));

TEST_F(OpenFlowTest, ADamagedFileWithItsPasswordLineAsksForThePassword) {
    auto lines = FileLines(ComposeClientFile(SmithCase(), CalcResults(), *MakePasswordDigest("Secret", 1000)));
    // The digest line survives in the first 790 lines, so the damaged file still asks for its
    // password.
    lines.resize(790);
    const std::string path = data.write("cut.qmk", JoinLines(lines));
    dialogs.textAnswers = {"wrong"};
    EXPECT_EQ(open(path).status, OpenStatus::WrongPassword);
    // A refused password records no damaged origin and leaves a new empty case, as for a whole
    // file.
    EXPECT_FALSE(session.damagedOrigin);
    EXPECT_EQ(session.caseRecord.parents[0].name, "");

    dialogs.textAnswers = {"Secret"};
    EXPECT_EQ(open(path).status, OpenStatus::Damaged);
    EXPECT_EQ(session.caseRecord.parents[0].name, "Zo\u00eb Smith");
    EXPECT_TRUE(session.damagedOrigin);

    // Opening a whole file afterwards forgets the damaged one.
    open(save(SmithCase()));
    // Opening a whole file clears damagedOrigin.
    EXPECT_FALSE(session.damagedOrigin);
}

TEST_F(OpenFlowTest, AnEmptyFileReadsNothingAndLeavesTheCase) {
    session.caseRecord.parents[0].name = "kept";
    const OpenOutcome outcome = open(data.write("empty.qmk", ""));
    // An empty file reads as Unreadable. It differs from a damaged one: the case is kept, no
    // after-load steps run and no damaged origin is set.
    EXPECT_EQ(outcome.status, OpenStatus::Unreadable);
    EXPECT_FALSE(outcome.afterLoadRan);
    EXPECT_EQ(session.caseRecord.parents[0].name, "kept");
    EXPECT_FALSE(session.damagedOrigin);
}

TEST_F(OpenFlowTest, TheOpenDialogOffersClientFiles) {
    // A nullopt answer to the file prompt is the user cancelling the Open dialog.
    dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(OpenClientFile(session, dialogs, data.str(), {}).status, OpenStatus::Cancelled);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Open Client File");
}

}  // namespace
}  // namespace qm
