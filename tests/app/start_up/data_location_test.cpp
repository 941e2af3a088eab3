/*
 * Checks how start-up finds and picks the data folder. LocateDataFiles takes the folder from the
 * path file in the configuration folder when it holds a non-blank line. Otherwise it asks whether
 * the program runs on a network, prompts for the folder and saves the trimmed answer to the path
 * file. A cancelled prompt or an unwritable path file is reported and leaves the session's folder
 * unchanged. ChooseStartDataFolder keeps a current folder that holds the guideline tables, or else
 * fills a user folder from the installed data without overwriting.
 */
#include "app/start_up/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/start_up/start_data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class DataLocationTest : public ::testing::Test {
protected:
    // A starting path lets each test see whether the folder was replaced or kept.
    DataLocationTest() { session.dataPath = "/old/data"; }

    Session session;
    testing::ScriptedDialogs dialogs;
    testing::TempFolder config;
};

TEST_F(DataLocationTest, PathFileIsTakenWithoutAQuestion) {
    testing::TempFolder oldData;
    // The old folder's qmktemp.txt is removed when the path file moves the session to another
    // folder.
    oldData.write("qmktemp.txt", "x");
    session.dataPath = oldData.str();
    config.write("wqmknet04.dat", "/srv/quillmark\r\n");
    EXPECT_EQ(LocateDataFiles(session, dialogs, config.str()), DataLocationResult::TakenFromPathFile);
    EXPECT_EQ(session.dataPath, "/srv/quillmark");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(fs::exists(oldData.file("qmktemp.txt")));
}

TEST_F(DataLocationTest, AnswerIsRememberedInThePathFile) {
    dialogs.yesNoAnswers = {true};
    // Spaces around the answer are trimmed before it is used and saved with CR LF. The question
    // and the prompt are the only dialogs shown.
    dialogs.textAnswers = {"  /srv/quillmark  "};
    EXPECT_EQ(LocateDataFiles(session, dialogs, config.str()), DataLocationResult::Answered);
    EXPECT_EQ(session.dataPath, "/srv/quillmark");
    EXPECT_EQ(config.read("wqmknet04.dat"), "/srv/quillmark\r\n");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, kNetworkQuestion);
    EXPECT_EQ(dialogs.shown[0].title, kNetworkQuestionTitle);
    EXPECT_EQ(dialogs.shown[1].text, kDataFolderPrompt);
}

TEST_F(DataLocationTest, NoNetworkExplainsBeforeAsking) {
    dialogs.yesNoAnswers = {false};
    dialogs.textAnswers = {"/srv/q"};
    // Answering that there is no network brings one explanation before the same folder prompt.
    LocateDataFiles(session, dialogs, config.str());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], kReestablishingPathMessage);
    EXPECT_EQ(session.dataPath, "/srv/q");
}

TEST_F(DataLocationTest, CancelLeavesTheFolderAndSaysWhy) {
    dialogs.yesNoAnswers = {true};
    dialogs.textAnswers = {""};
    // An empty answer counts as cancel: the folder is kept, the missing-files message is shown and
    // no path file is written.
    EXPECT_EQ(LocateDataFiles(session, dialogs, config.str()), DataLocationResult::NotAnswered);
    EXPECT_EQ(session.dataPath, "/old/data");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kCriticalFilesMissingMessage});
    EXPECT_FALSE(fs::exists(config.file("wqmknet04.dat")));
}

TEST_F(DataLocationTest, BlankPathFileCountsAsMissing) {
    // A path file holding only spaces is treated as absent, so the questions are asked.
    config.write("wqmknet04.dat", "   \r\n");
    dialogs.yesNoAnswers = {true};
    dialogs.textAnswers = {"/srv/q"};
    EXPECT_EQ(LocateDataFiles(session, dialogs, config.str()), DataLocationResult::Answered);
}

TEST_F(DataLocationTest, UnwritablePathFileIsReported) {
    // A folder in place of the configuration folder's file cannot be replaced.
    fs::create_directory(config.path() / "wqmknet04.dat");
    // The inner folder makes the folder non-empty, so nothing can replace it with the path file,
    // and the answer is not taken.
    fs::create_directory(config.path() / "wqmknet04.dat" / "inside");
    dialogs.yesNoAnswers = {true};
    dialogs.textAnswers = {"/srv/q"};
    EXPECT_EQ(LocateDataFiles(session, dialogs, config.str()), DataLocationResult::NotSaved);
    EXPECT_EQ(session.dataPath, "/old/data");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kCriticalFileNotSavedMessage});
}

TEST(StartDataFolder, CurrentFolderWithTablesIsKept) {
    testing::DataFolderCopy current;
    testing::TempFolder user;
    // A current folder with the tables is used as is, and the user folder is not even created.
    EXPECT_EQ(ChooseStartDataFolder(current.path(), user.path() / "q", testing::ShippedDataDir()),
              current.str());
    EXPECT_FALSE(fs::exists(user.path() / "q"));
}

TEST(StartDataFolder, UserFolderIsFilledWithoutOverwriting) {
    testing::TempFolder current;
    testing::TempFolder user;
    const fs::path mine = user.path() / "quillmark";
    fs::create_directories(mine);
    testing::TempFolder installed;
    installed.write("qmknoc1.", "table");
    installed.write("qmkmem.txt", "installed");
    {
        // The user's own file is written first so the test can see that the installed copy does
        // not overwrite it.
        std::ofstream(mine / "qmkmem.txt") << "the user's own";
    }
    EXPECT_EQ(ChooseStartDataFolder(current.path(), mine, installed.path()), mine.string());
    EXPECT_TRUE(HoldsGuidelineTables(mine));
    std::ifstream kept(mine / "qmkmem.txt");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "the user's own");
    // A second start copies nothing more.
    EXPECT_EQ(FillUserDataFolder(mine, installed.path()), 0);
}

TEST(StartDataFolder, InstalledDataOfABuildTreeProgram) {
    // A program inside the build folder uses the source data folder; any other uses the installed
    // one. "build2" is not inside "build/" despite its name starting the same.
    EXPECT_EQ(InstalledDataFolder("/src/q/build/src/ui", "/src/q/build", "/src/q/data", "/usr/share/quillmark"),
              "/src/q/data");
    EXPECT_EQ(InstalledDataFolder("/usr/bin", "/src/q/build", "/src/q/data", "/usr/share/quillmark"),
              "/usr/share/quillmark");
    EXPECT_EQ(InstalledDataFolder("/src/q/build2/bin", "/src/q/build/", "/src/q/data", "/usr/share/quillmark"),
              "/usr/share/quillmark");
}

}  // namespace
}  // namespace qm
