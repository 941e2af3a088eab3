/*
 * Tests OpenCaseFileAt, which reads a client file into the Session, recalculates through
 * Recalculation and reports what happened. The fixture puts an "On Screen" case on screen, runs
 * one pass, resets the counts and snapshots the record in `before`, so that a refused open can be
 * shown to change nothing. savedCase writes a different "From File" case through SaveCaseToFile
 * from a second Session that uses the same data folder copy.
 */
#include "app/file_panel/open_case_file.h"

#include <gtest/gtest.h>

#include "app/file_panel/client_file_save.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;

class OpenCaseFileTest : public ::testing::Test {
protected:
    // Members are built in declaration order, and session is declared before recalculation, so the
    // session already exists when recalculation is bound to it.
    OpenCaseFileTest() : recalculation(session) {
        session.dataPath = data.str();
        session.caseRecord.parents[0].name = "On Screen";
        session.caseRecord.parents[0].wageIncome = "12345.00";
        // The pass computes the on-screen case; resetting the counts afterwards keeps that pass
        // out of what the tests count.
        recalculation.Pass();
        recalculation.ResetCounts();
        before = session.caseRecord;
    }

    // The saved case differs from the on-screen one in name and wage, so a successful open is
    // visible in the record. The test fails here if that save does not succeed.
    std::string savedCase(const std::string& name, const std::string& password = {}) {
        Session other;
        other.dataPath = data.str();
        other.caseRecord.parents[0].name = "From File";
        other.caseRecord.parents[0].wageIncome = "35000.00";
        const std::string path = folder.file(name);
        EXPECT_EQ(SaveCaseToFile(other, path, password).status, SaveStatus::Saved);
        return path;
    }

    CaseFileOpening open(const std::string& path) {
        return OpenCaseFileAt(session, dialogs, recalculation, path);
    }

    testing::DataFolderCopy data;
    testing::TempFolder folder;
    Session session;
    Recalculation recalculation;
    ScriptedDialogs dialogs;
    CaseRecord before;
};

TEST_F(OpenCaseFileTest, GoodFileReplacesTheCase) {
    const CaseFileOpening opening = open(savedCase("good.qmk"));
    EXPECT_TRUE(opening.caseReplaced);
    EXPECT_EQ(session.caseRecord.parents[0].name, "From File");
    EXPECT_TRUE(dialogs.messages().empty());
}

// A shell script and an empty file are refused. The case stays equal to `before`, and the last
// message is OpenRefusalMessage for the outcome, which says the case on screen has not changed.
// Each file gets fresh dialogs so its messages are not mixed with the other's.
TEST_F(OpenCaseFileTest, ForeignOrUnreadableFilesAreRefusedAndLeaveTheCase) {
    const std::string files[] = {
        folder.write("foreign.qmk", "#!/bin/sh\nrm -rf /\n"),
        folder.write("empty.qmk", ""),
    };
    for (const std::string& file : files) {
        ScriptedDialogs fresh;
        const CaseFileOpening opening = OpenCaseFileAt(session, fresh, recalculation, file);
        EXPECT_FALSE(opening.caseReplaced) << file;
        EXPECT_EQ(session.caseRecord, before) << file;
        ASSERT_FALSE(fresh.messages().empty()) << file;
        EXPECT_EQ(fresh.messages().back(), OpenRefusalMessage(opening.outcome)) << file;
        EXPECT_NE(fresh.messages().back().find("The case on screen has not changed."),
                  std::string::npos);
    }
    // The refusal text for an unknown marker is built directly: it names the path and says the
    // file is not a client file.
    OpenOutcome foreign;
    foreign.status = OpenStatus::UnknownMarker;
    foreign.path = "/x/a.qmk";
    EXPECT_NE(OpenRefusalMessage(foreign).find("/x/a.qmk was not opened: not a client file"),
              std::string::npos);
}

// Cutting a saved file to half its bytes gives Damaged, yet the part that was read still replaces
// the case. The callback receives the display once, and its support amount equals the session's
// final one, so the damage message appears over the loaded file's figures.
TEST_F(OpenCaseFileTest, DamagedFileOpensWhatWasReadAfterSayingSoOverItsFigures) {
    savedCase("good.qmk");
    const std::string bytes = folder.read("good.qmk");
    const std::string path = folder.write("truncated.qmk", bytes.substr(0, bytes.size() / 2));
    std::vector<std::string> figuresShown;
    const CaseFileOpening opening = OpenCaseFileAt(session, dialogs, recalculation, path,
                                                   [&](const MainDisplay& d) { figuresShown.push_back(d.supportAmountText); });
    EXPECT_TRUE(opening.caseReplaced);
    EXPECT_EQ(opening.outcome.status, OpenStatus::Damaged);
    EXPECT_EQ(session.caseRecord.parents[0].name, "From File");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Damaged file");
    EXPECT_NE(dialogs.shown[0].text.find("- the password line"), std::string::npos) << dialogs.shown[0].text;
    ASSERT_EQ(figuresShown.size(), 1u);
    EXPECT_EQ(figuresShown[0], session.display.supportAmountText) << "the message stands over the file's figures";
}

// A wrong password still counts as replacing the case: the screen ends up with an empty case
// rather than the old one or the file's.
TEST_F(OpenCaseFileTest, WrongPasswordLeavesANewCase) {
    const std::string path = savedCase("secret.qmk", "right");
    dialogs.textAnswers = {"wrong"};
    const CaseFileOpening opening = open(path);
    EXPECT_TRUE(opening.caseReplaced);
    EXPECT_EQ(opening.outcome.status, OpenStatus::WrongPassword);
    EXPECT_EQ(session.caseRecord.parents[0].name, "");
}

// Removing three table files from the data folder copy makes the pass after loading fail. The
// recovery callback then runs exactly once, and the case still counts as replaced.
TEST_F(OpenCaseFileTest, TableFailureAfterLoadingStartsTheRecovery) {
    const std::string path = savedCase("good.qmk");
    for (const char* table : {"qmknoc1.", "qmk7#1.txt", "qmk7#2.txt"}) std::filesystem::remove(data.file(table));
    int recoveries = 0;
    recalculation.SetRecovery([&](const PassOutcome&) { ++recoveries; });
    const CaseFileOpening opening = open(path);
    EXPECT_TRUE(opening.caseReplaced);
    EXPECT_EQ(recoveries, 1);
}

}  // namespace
}  // namespace qm
