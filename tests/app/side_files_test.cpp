// The data folder files of the side windows and the file panel: the surtax
// list, the default-location file and the exit clean-up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "files/default_location_file.h"
#include "app/exit_cleanup.h"
#include "app/school_district_choices.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempFolder;

TEST(SchoolDistrictChoices, SortedLinesOfTheList) {
    TempFolder data;
    // The blank line is dropped, the rest are sorted, and each line keeps its own spacing.
    data.write("qmksrtx.txt", "Zwingle  3%\r\nAdel  9%\r\n\r\nMaple Valley 10%\r\n");
    EXPECT_EQ(SchoolDistrictChoices(data.str()),
              (std::vector<std::string>{"Adel  9%", "Maple Valley 10%", "Zwingle  3%"}));
}

TEST(SchoolDistrictChoices, MissingOrDamagedListGivesNothing) {
    TempFolder data;
    EXPECT_TRUE(SchoolDistrictChoices(data.str()).empty());
    // The length argument keeps the embedded NUL in the string. A list containing control bytes
    // gives nothing, even though its first line is good.
    data.write("qmksrtx.txt", std::string("Adel  9%\r\n\0\x01\x02", 13));
    EXPECT_TRUE(SchoolDistrictChoices(data.str()).empty());
    fs::remove(data.file("qmksrtx.txt"));
    // The path existing as a folder is treated like a missing file.
    fs::create_directory(data.file("qmksrtx.txt"));  // a folder in the list's place
    EXPECT_TRUE(SchoolDistrictChoices(data.str()).empty());
}

TEST(SchoolDistrictChoices, ShippedListIsOffered) {
    // The list installed with the program must yield entries.
    EXPECT_FALSE(SchoolDistrictChoices(testing::ShippedDataDir()).empty());
}

TEST(DefaultLocationFile, WrittenFolderIsReadBack) {
    TempFolder data;
    TempFolder cases;
    ASSERT_TRUE(WriteDefaultLocation(data.str(), cases.str()));
    // The file holds the folder followed by CR LF.
    EXPECT_EQ(data.read("qmk2004f.ini"), cases.str() + "\r\n");
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), cases.str());
}

TEST(DefaultLocationFile, MissingDamagedOrStaleFileGivesTheFallback) {
    TempFolder data;
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
    // A folder that no longer exists, binary bytes and an empty file each fall back, so a stale
    // location is never offered.
    data.write("qmk2004f.ini", "/no/such/folder\r\n");
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
    data.write("qmk2004f.ini", std::string("\0\xff\xfe", 3));
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
    data.write("qmk2004f.ini", "");
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
}

TEST(DefaultLocationFile, DataFolderThatCannotBeWrittenIsReported) {
    TempFolder data;
    // A data folder that does not exist cannot take the file, and the write reports false.
    EXPECT_FALSE(WriteDefaultLocation(data.file("missing"), data.str()));
}

TEST(DefaultLocationFile, ReadOnlyDataFolderIsReportedAndKeepsTheOldFile) {
    // Permission bits do not stop root, so the test would not hold there.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder data;
    data.write("qmk2004f.ini", "/old\r\n");
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteDefaultLocation(data.str(), "/tmp"));
    // Write permission is given back before reading so that the folder can be read and removed
    // afterwards.
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_EQ(data.read("qmk2004f.ini"), "/old\r\n");
}

TEST(ExitCleanup, RemovesOnlyTheTemporaryFiles) {
    TempFolder data;
    // Only qmktemp.txt and "~" names ending in ".tmp" are removed, regardless of case. A name
    // without "~", one with a further extension, the tables, the case file and a folder named like
    // a temporary file all stay.
    for (const char* name : {"qmktemp.txt", "~form1.tmp", "~ANALYSIS.TMP", "~.tmp", "form1.tmp",
                             "~form1.tmp.bak", "qmknoc1.", "case.qmk", "qmktemp.txt.old"}) {
        data.write(name, "x");
    }
    fs::create_directory(data.file("~folder.tmp"));
    const ExitCleanupOutcome outcome = CleanUpDataFolder(data.str());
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

TEST(ExitCleanup, NoMeansNothingIsRemoved) {
    TempFolder data;
    data.write("~form1.tmp", "x");
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {false};
    // With the documents window closed, answering no returns false and leaves every file in place.
    EXPECT_FALSE(ConfirmExit(dialogs, data.str(), false));
    EXPECT_TRUE(fs::exists(data.file("~form1.tmp")));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kExitQuestion);
    EXPECT_EQ(dialogs.shown[0].title, "QUILLMARK 2004");
}

TEST(ExitCleanup, DocumentsWindowShownEndsWithoutQuestionOrCleanup) {
    TempFolder data;
    data.write("~form1.tmp", "x");
    ScriptedDialogs dialogs;
    // With the documents window shown, exit goes ahead at once: no question and no clean-up.
    EXPECT_TRUE(ConfirmExit(dialogs, data.str(), true));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(fs::exists(data.file("~form1.tmp")));
}

TEST(ExitCleanup, ReadOnlyDataFolderIsReportedNotCalledDone) {
    if (geteuid() == 0) GTEST_SKIP() << "root removes files from read-only folders";
    TempFolder data;
    data.write("~form1.tmp", "x");
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    // The exit still goes ahead on yes, but the file that could not be removed is named in a
    // message.
    EXPECT_TRUE(ConfirmExit(dialogs, data.str(), false));
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(data.file("~form1.tmp")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("~form1.tmp"), std::string::npos);
}

}  // namespace
}  // namespace qm
