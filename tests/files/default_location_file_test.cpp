// The file panel's remembered default folder, kept in the data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "files/default_location_file.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Round trip: the write puts the folder path and a CRLF line end in the file, and the read strips
// that line end off. The folder exists, so the read returns it and not the fallback.
TEST(DefaultLocationFile, WrittenFolderIsReadBack) {
    TempFolder data;
    TempFolder cases;
    ASSERT_TRUE(WriteDefaultLocation(data.str(), cases.str()));
    EXPECT_EQ(data.read("qmk2004f.ini"), cases.str() + "\r\n");
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), cases.str());
}

// Four file states must each give the fallback: no file, a path to a folder that does not exist,
// bytes that are not text, and an empty file. The stale path shows that a well-formed line alone
// is not enough.
TEST(DefaultLocationFile, MissingDamagedOrStaleFileGivesTheFallback) {
    TempFolder data;
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
    data.write("qmk2004f.ini", "/no/such/folder\r\n");
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
    data.write("qmk2004f.ini", std::string("\0\xff\xfe", 3));
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
    data.write("qmk2004f.ini", "");
    EXPECT_EQ(ReadDefaultLocation(data.str(), "/fallback"), "/fallback");
}

TEST(DefaultLocationFile, DataFolderThatCannotBeWrittenIsReported) {
    TempFolder data;
    // The data folder is a path inside the temporary folder that was never created, so the write
    // has nowhere to go and must return false.
    EXPECT_FALSE(WriteDefaultLocation(data.file("missing"), data.str()));
}

TEST(DefaultLocationFile, ReadOnlyDataFolderIsReportedAndKeepsTheOldFile) {
    // Root is not held back by folder write permissions, so the failure this test needs could not
    // happen; the test is skipped instead.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder data;
    data.write("qmk2004f.ini", "/old\r\n");
    // Owner read and search only: the folder can be listed but no file can be made in it.
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteDefaultLocation(data.str(), "/tmp"));
    // Write permission is restored before the file is read back. Its old text must stand, so a
    // failed write leaves the earlier file whole.
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_EQ(data.read("qmk2004f.ini"), "/old\r\n");
}

}  // namespace
}  // namespace qm
