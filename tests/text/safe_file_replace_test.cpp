/*
 * Tests whole-file replacement. ReplaceFileSafely and ReplaceFileAtomically must write the new
 * content whole, leave no temporary file, keep the file's mode and symbolic links, and report a
 * missing folder as a failure. WriteClientFile must keep the old file when a write is cut short by
 * a file-size limit. FilesIn counts every entry in the folder, so a count of 1 shows that only the
 * target file is left.
 */
#include "text/safe_file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "files/client_file_writer.h"
#include "support/file_filled_case.h"
#include "support/temp_folder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using testing::TempFolder;

std::size_t FilesIn(const TempFolder& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
}

TEST(SafeFileReplace, WritesANewFileAndReplacesAnOldOne) {
    TempFolder folder;
    const std::string path = folder.file("smith.qmk");
    ASSERT_TRUE(ReplaceFileSafely(path, "first").written);
    EXPECT_EQ(folder.read("smith.qmk"), "first");
    ASSERT_TRUE(ReplaceFileSafely(path, "second").written);
    EXPECT_EQ(folder.read("smith.qmk"), "second");
    EXPECT_EQ(FilesIn(folder), 1u) << "no temporary file is left behind";
}

TEST(SafeFileReplace, WithoutWaitingForTheDiskStillReplacesWholeAndKeepsTheMode) {
    TempFolder folder;
    const std::string path = folder.write("form1.rtf", "an older and longer document");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileAtomically(path, "new").written);
    // ReplaceFileAtomically does not wait for the disk, so the flush is requested separately here.
    FlushFileSystemToDisk(folder.str());
    EXPECT_EQ(folder.read("form1.rtf"), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FilesIn(folder), 1u);
    // A path inside a missing folder gives written == false rather than an exception.
    EXPECT_FALSE(ReplaceFileAtomically(folder.file("no such folder/form1.rtf"), "x").written);
}

TEST(SafeFileReplace, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
    TempFolder folder;
    const std::string old = ComposeClientFile(CaseRecord(), CalcResults());
    const std::string path = folder.write("smith.qmk", old);
    CaseRecord bigger = testing::FilledCase();
    // 500 lines of 54 characters make the new file far larger than the old one written from an
    // empty case, so it must cross the limit.
    bigger.affidavit.InstallmentLines.lines.assign(500, std::string(54, 'x'));

    // A real short write: the process may not write files beyond the old
    // file's size, as on a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it turns
    // the oversize write into a failed write call that the code under test can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The limit is 1024 bytes above the old file's size: a file of the old size still fits, but
    // the bigger one cannot.
    limited.rlim_cur = old.size() + 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const FileWriteOutcome outcome = WriteClientFile(path, bigger, testing::FilledResults());
    // The limit and the signal handler are restored right after the write, before the checks and
    // the folder's later reads, so the rest of the test run is not limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(outcome.written);
    // The failure text must name the file involved.
    EXPECT_NE(outcome.failure.find("smith.qmk"), std::string::npos) << outcome.failure;
    EXPECT_EQ(folder.read("smith.qmk"), old);
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(SafeFileReplace, AMissingFolderIsReportedAsAFailure) {
    TempFolder folder;
    const FileWriteOutcome outcome = ReplaceFileSafely(folder.file("gone/smith.qmk"), "x");
    EXPECT_FALSE(outcome.written);
    EXPECT_FALSE(outcome.failure.empty());
}

TEST(SafeFileReplace, KeepsSymbolicLinksAndPermissions) {
    TempFolder folder;
    const std::string real = folder.write("real.qmk", "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = folder.file("link.qmk");
    // The relative target "real.qmk" is resolved against the link's own folder.
    fs::create_symlink("real.qmk", link);
    ASSERT_TRUE(ReplaceFileSafely(link, "new").written);
    // Writing through the link must change its target and leave the link itself in place.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(folder.read("real.qmk"), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace qm
