// Leaving the program: the question and the removal of the documents' temporary files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/start_up/exit_cleanup.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempFolder;

// The names mix matches with near misses: a suffix after the match, a missing tilde, an extra
// ending and a folder named like a temporary file. Upper-case "~ANALYSIS.TMP" and "~.tmp" with
// nothing before the dot are still removed, and the folder is never touched.
TEST(ExitCleanup, RemovesOnlyTheTemporaryFiles) {
    TempFolder data;
    for (const char* name : {"qmktemp.txt", "~form1.tmp", "~ANALYSIS.TMP", "~.tmp", "form1.tmp",
                             "~form1.tmp.bak", "qmknoc1.", "case.qmk", "qmktemp.txt.old"}) {
        data.write(name, "x");
    }
    fs::create_directory(data.file("~folder.tmp"));
    const ExitCleanupOutcome outcome = CleanUpDataFolder(data.str());
    // Four removals, one for each name in the first loop below; the folder appears in neither
    // list.
    EXPECT_EQ(outcome.removed.size(), 4u);
    EXPECT_TRUE(outcome.failed.empty());
    for (const char* gone : {"qmktemp.txt", "~form1.tmp", "~ANALYSIS.TMP", "~.tmp"}) {
        EXPECT_FALSE(fs::exists(data.file(gone))) << gone;
    }
    for (const char* kept : {"form1.tmp", "~form1.tmp.bak", "qmknoc1.", "case.qmk",
                             "qmktemp.txt.old", "~folder.tmp"}) {
        EXPECT_TRUE(fs::exists(data.file(kept))) << kept;
    }
}

// A "no" answer returns false so the program keeps running, and no file is removed; only the exit
// question is shown.
TEST(ExitCleanup, NoMeansNothingIsRemoved) {
    TempFolder data;
    data.write("~form1.tmp", "x");
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(ConfirmExit(dialogs, data.str(), false));
    EXPECT_TRUE(fs::exists(data.file("~form1.tmp")));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kExitQuestion);
    EXPECT_EQ(dialogs.shown[0].title, "QUILLMARK 2004");
}

// With the documents window open (third argument true), exit is allowed at once: no question is
// asked and the temporary files stay.
TEST(ExitCleanup, DocumentsWindowShownEndsWithoutQuestionOrCleanup) {
    TempFolder data;
    data.write("~form1.tmp", "x");
    ScriptedDialogs dialogs;
    EXPECT_TRUE(ConfirmExit(dialogs, data.str(), true));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(fs::exists(data.file("~form1.tmp")));
}

TEST(ExitCleanup, ReadOnlyDataFolderIsReportedNotCalledDone) {
    // Root ignores the missing write permission, so the check means something only for other
    // users.
    if (geteuid() == 0) GTEST_SKIP() << "root removes files from read-only folders";
    TempFolder data;
    data.write("~form1.tmp", "x");
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    // Exit still goes ahead after a failed cleanup; the failure is reported in one message that
    // names the file.
    EXPECT_TRUE(ConfirmExit(dialogs, data.str(), false));
    // Write permission comes back before the assertions, so an early ASSERT exit cannot leave a
    // folder that TempFolder is unable to delete.
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(data.file("~form1.tmp")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("~form1.tmp"), std::string::npos);
}

}  // namespace
}  // namespace qm
