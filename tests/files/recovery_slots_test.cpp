// The kept unsaved case: its file, the program's own slot (private, replaced
// whole), and telling the slots of programs that are gone from those of
// programs still running.
#include "files/recovery_slots.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "files/client_file_reader.h"
#include "files/recovery_file.h"
#include "support/file_filled_case.h"
#include "support/temp_folder.h"
#include "text/data_folder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using testing::FilledCase;
using testing::FilledResults;
using testing::TempFolder;

// Keeps only the permission bits, the special bits included, so the result compares directly with
// values such as 0700 or 0600. A failed stat is reported and gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The inode number tells a new file renamed into place apart from the old file rewritten in place.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// Counts every entry directly in the folder, without recursion, so a leftover temporary file or
// lock would raise the count.
std::size_t FilesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A program that claims its slot, keeps a case and is killed.
pid_t KilledProgramKeeping(const std::string& folder, const std::string& bytes) {
    // The child claims its own slot and writes the bytes, then dies by SIGKILL, so nothing at exit
    // removes its files. A failed claim or write ends with exit code 1 instead.
    const pid_t child = ::fork();
    if (child == 0) {
        auto slot = RecoverySlot::Claim(folder);
        if (!slot || !slot->Write(bytes).written) ::_exit(1);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only a death by SIGKILL passes; a child that took the _exit(1) path fails this expectation.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return child;
}

TEST(RecoveryFile, HoldsTheWholeCaseAndTheFileNameItHad) {
    const CaseRecord original = FilledCase();
    const std::string name = "/home/ana/Cases/Zo\u00eb Hartley.qmk";
    // Compose, then split: the split must give back the file name and exactly the client-file
    // bytes that ComposeClientFile makes for the same case.
    const std::string bytes = ComposeRecoveryFile(original, FilledResults(), name);
    const auto parts = SplitRecoveryFile(bytes);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->caseFile, name);
    EXPECT_EQ(parts->clientFileBytes, ComposeClientFile(original, FilledResults()));
    CaseRecord read;
    // Parsing those bytes and composing them again gives the same bytes, so the kept part is a
    // complete client file on its own.
    ASSERT_TRUE(ParseClientFile(parts->clientFileBytes, read).complete());
    EXPECT_EQ(ComposeClientFile(read, FilledResults()), parts->clientFileBytes);

    // A bare client file has no recovery marker, and a marker line alone has nothing after it, so
    // neither splits.
    EXPECT_FALSE(SplitRecoveryFile(ComposeClientFile(original, {}))) << "a client file is no kept case";
    EXPECT_FALSE(SplitRecoveryFile(std::string(kRecoveryFileMarker) + "\r\n"));
    // A file name with a line break cannot be kept on one line, so the kept case comes back with
    // an empty file name.
    EXPECT_EQ(SplitRecoveryFile(ComposeRecoveryFile(original, {}, "a\nb.qmk"))->caseFile, "");
}

TEST(RecoverySlot, KeepsTheCaseForTheUserAloneReplacedWholeAndRemovedAtANormalEnd) {
    TempFolder home;
    const std::string folder = home.file("state/quillmark");
    // The most open umask: the slot must not follow it.
    struct OpenUmask {
        ::mode_t old = ::umask(0);
        ~OpenUmask() { ::umask(old); }
    } openUmask;
    auto slot = RecoverySlot::Claim(folder);
    ASSERT_TRUE(slot);
    // Claim made the missing folders, the "state" parent included, and the slot folder has mode
    // 0700 whatever the umask.
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(fs::path(slot->casePath()).parent_path(), fs::path(folder));
    EXPECT_TRUE(fs::exists(slot->lockPath()));
    // Claiming makes only the lock; the case file first appears with the first Write.
    EXPECT_FALSE(fs::exists(slot->casePath())) << "nothing kept before a change";

    ASSERT_TRUE(slot->Write("first").written);
    EXPECT_EQ(ModeOf(slot->casePath()), 0600u);
    const ino_t first = InodeOf(slot->casePath());
    ASSERT_TRUE(slot->Write("second, longer").written);
    // A new file renamed over the old one: a reader never sees half a case.
    EXPECT_NE(InodeOf(slot->casePath()), first);
    EXPECT_EQ(ModeOf(slot->casePath()), 0600u);
    EXPECT_EQ(*ReadFileBytes(slot->casePath()), "second, longer");
    EXPECT_EQ(FilesIn(folder), 2u) << "the case and its lock, no temporary file";

    // RemoveCase deletes only the case file. The slot stays claimed, and the next Write makes the
    // file again.
    slot->RemoveCase();
    EXPECT_FALSE(fs::exists(slot->casePath()));
    ASSERT_TRUE(slot->Write("third").written);
    // Destroying the slot is the normal end: both the case file and the lock are removed.
    slot.reset();
    EXPECT_EQ(FilesIn(folder), 0u) << "a normal end leaves nothing";
}

TEST(RecoverySlot, OnlyCasesOfProgramsThatAreGoneAreClaimedNewestFirst) {
    TempFolder state;
    // This process keeps its own slot claimed throughout, standing for a program that is still
    // running.
    auto running = RecoverySlot::Claim(state.str());
    ASSERT_TRUE(running);
    ASSERT_TRUE(running->Write("the running program's case").written);
    EXPECT_TRUE(ClaimOrphanedCases(state.str()).empty()) << "a running program's case is never offered";

    KilledProgramKeeping(state.str(), "older");
    ::sleep(1);  // a later modification time
    KilledProgramKeeping(state.str(), "newer");
    // The orphans are ordered by modification time, newest first. The one-second sleep between the
    // two kills makes those times differ.
    auto orphans = ClaimOrphanedCases(state.str());
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(*ReadFileBytes(orphans[0].path), "newer");
    EXPECT_EQ(*ReadFileBytes(orphans[1].path), "older");
    EXPECT_GT(orphans[0].written, orphans[1].written);
    // Claiming takes the orphans over, so a second call finds none while `orphans` still holds
    // them.
    EXPECT_TRUE(ClaimOrphanedCases(state.str()).empty()) << "claimed: a second program starting now offers none";

    // Discard deletes each claimed case. After the vector is cleared, only this process's own two
    // files remain.
    for (OrphanedCase& orphan : orphans) orphan.Discard();
    orphans.clear();
    EXPECT_TRUE(ClaimOrphanedCases(state.str()).empty());
    EXPECT_EQ(FilesIn(state.path()), 2u) << "only the running program's case and lock stay";
    EXPECT_EQ(*ReadFileBytes(running->casePath()), "the running program's case");
}

TEST(RecoverySlot, LocksOfProgramsGoneBeforeKeepingACaseAreCleared) {
    TempFolder state;
    // The child claims a slot and is killed before any Write, so it leaves a lock and no case.
    const pid_t child = ::fork();
    if (child == 0) {
        const auto slot = RecoverySlot::Claim(state.str());
        if (!slot) ::_exit(1);
        ::raise(SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    // That single entry is the dead program's lock.
    ASSERT_EQ(FilesIn(state.path()), 1u);
    EXPECT_TRUE(ClaimOrphanedCases(state.str()).empty());
    // With no case to offer, the dead program's lock is simply removed.
    EXPECT_EQ(FilesIn(state.path()), 0u);
}

}  // namespace
}  // namespace qm
