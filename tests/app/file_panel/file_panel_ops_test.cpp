/*
 * Tests the file panel's helpers: listing client files and visible subfolders, deciding which
 * mounts count as user drives and which drive holds a folder, and the delete command, which asks
 * through ScriptedDialogs and deletes only on a Yes.
 */
#include "app/file_panel/file_panel_ops.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempFolder;

// Only regular files ending in .qmk, or in .dat in either case, are listed. A ".qmk.bak" file, a
// file named just "qmk" and a directory named folder.qmk are all left out. The order is byte
// order, so "OLD.DAT" comes before "a.dat". A missing folder gives an empty list.
TEST(FilePanelOps, FileListShowsOnlyClientFiles) {
    TempFolder folder;
    for (const char* name : {"b.qmk", "a.dat", "OLD.DAT", "notes.txt", "c.qmk.bak", "qmk"}) {
        folder.write(name, "x");
    }
    fs::create_directory(folder.file("folder.qmk"));
    EXPECT_EQ(ClientFilesIn(folder.str()), (std::vector<std::string>{"OLD.DAT", "a.dat", "b.qmk"}));
    EXPECT_TRUE(ClientFilesIn(folder.file("missing")).empty());
}

// Folders whose names start with a dot are hidden, files are never listed, and the names come back
// sorted.
TEST(FilePanelOps, FolderListShowsVisibleFolders) {
    TempFolder folder;
    fs::create_directory(folder.file("Smith"));
    fs::create_directory(folder.file("Adams"));
    fs::create_directory(folder.file(".cache"));
    folder.write("file.qmk", "x");
    EXPECT_EQ(SubfoldersOf(folder.str()), (std::vector<std::string>{"Adams", "Smith"}));
}

// IsUserDrive judges a mount point together with its file system type. The root counts even as
// overlay, and vfat under /media or /run/media counts. proc, cgroup2 and tmpfs mounts are
// rejected, wherever they are mounted.
TEST(FilePanelOps, DrivesAreTheRootAndRealDisks) {
    EXPECT_TRUE(IsUserDrive("/", "overlay"));
    EXPECT_TRUE(IsUserDrive("/home", "ext4"));
    EXPECT_TRUE(IsUserDrive("/media/usb", "vfat"));
    EXPECT_TRUE(IsUserDrive("/run/media/ann/USB", "vfat"));
    EXPECT_FALSE(IsUserDrive("/proc", "proc"));
    EXPECT_FALSE(IsUserDrive("/sys/fs/cgroup", "cgroup2"));
    EXPECT_FALSE(IsUserDrive("/dev/shm", "tmpfs"));
    EXPECT_FALSE(IsUserDrive("/run/user/1000", "tmpfs"));
    EXPECT_FALSE(IsUserDrive("/tmp", "tmpfs"));
    // DriveOfFolder matches on whole path components: /homeless is not under /home and falls back
    // to "/", while /home2 matches its own drive exactly rather than /home.
    const std::vector<std::string> drives = {"/", "/home", "/home2"};
    EXPECT_EQ(DriveOfFolder("/home/ann/cases", drives), "/home");
    EXPECT_EQ(DriveOfFolder("/home2", drives), "/home2");
    EXPECT_EQ(DriveOfFolder("/homeless", drives), "/");
}

// An empty selection gives NothingSelected and only the highlight message, without asking
// anything.
TEST(FilePanelOps, DeleteAsksAndDeletesOnlyOnYes) {
    TempFolder folder;
    folder.write("Smith.qmk", "x");
    ScriptedDialogs dialogs;
    EXPECT_EQ(DeleteClientFile(dialogs, folder.str(), ""), DeleteStatus::NothingSelected);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kHighlightToDeleteMessage});

    // The first question is answered No and keeps the file; the second is answered Yes and deletes
    // it.
    dialogs.yesNoAnswers = {false, true};
    EXPECT_EQ(DeleteClientFile(dialogs, folder.str(), "Smith.qmk"), DeleteStatus::Declined);
    EXPECT_TRUE(fs::exists(folder.file("Smith.qmk")));
    EXPECT_EQ(DeleteClientFile(dialogs, folder.str(), "Smith.qmk"), DeleteStatus::Deleted);
    EXPECT_FALSE(fs::exists(folder.file("Smith.qmk")));
    // The name as it is on disk: in capitals it would name another file here.
    EXPECT_EQ(dialogs.shown[1].text, "Do you wish to delete the file... \nSmith.qmk?");
    // shown[0] is the highlight message from the first call, so shown[1] is the first delete
    // question.
    EXPECT_EQ(dialogs.shown[1].title, "DELETING FILE!");
}

// Confirming the deletion of a file that does not exist gives Failed and one message, which names
// the full path.
TEST(FilePanelOps, FileThatCannotBeDeletedIsReported) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(DeleteClientFile(dialogs, folder.str(), "gone.qmk"), DeleteStatus::Failed);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find(folder.file("gone.qmk") + " could not be deleted"), std::string::npos);
}

}  // namespace
}  // namespace qm
