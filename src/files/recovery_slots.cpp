/*
 * Gives each running program a slot for its unsaved case and lets a starting program find the
 * cases of programs that have ended. A slot's lock file carries an flock that the program keeps
 * through a HeldLock. Claim takes a fresh lock first, Write replaces the case file beside it, and
 * the destructor removes both files before the lock is let go. ClaimOrphanedCases tries the lock
 * of every case file it finds: a lock it gets marks a program that is gone, and that lock stays
 * held until the OrphanedCase is discarded or destroyed.
 */
#include "files/recovery_slots.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "text/user_state_folder.h"

namespace qm {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSlotPrefix = "case-";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string LockPathOf(const std::string& casePath) {
    // Expects a path ending in the case extension and swaps that extension for the lock extension;
    // CasePathOf does the reverse.
    return casePath.substr(0, casePath.size() - std::string_view(kRecoveryCaseExtension).size()) +
           kRecoveryLockExtension;
}

std::string CasePathOf(const std::string& lockPath) {
    return lockPath.substr(0, lockPath.size() - std::string_view(kRecoveryLockExtension).size()) +
           kRecoveryCaseExtension;
}

void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Whether `lock` is on the file at `path` still: another program clearing
// left-over lock files may have removed it between its creation and the lock.
bool LockIsOnFile(const HeldLock& lock, const std::string& path) {
    struct stat onDisk {};
    struct stat locked {};
    // Matching device and inode show that the descriptor still names the file at the path, not one
    // that was unlinked after it was opened.
    return ::stat(path.c_str(), &onDisk) == 0 && ::fstat(lock.fd(), &locked) == 0 &&
           onDisk.st_dev == locked.st_dev && onDisk.st_ino == locked.st_ino;
}

}  // namespace

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept {
    if (this != &other) {
        // The lock this object held is released before it takes over the other descriptor; the
        // other is emptied so that its destructor closes nothing.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

HeldLock::~HeldLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

HeldLock TryLockFile(const std::string& path) {
    // The file is created even when the lock then fails, and it stays on disk.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return {};
    }
    return HeldLock(fd);
}

RecoverySlot::RecoverySlot(std::string casePath, std::string lockPath, HeldLock lock)
    : casePath_(std::move(casePath)), lockPath_(std::move(lockPath)), lock_(std::move(lock)) {}

std::unique_ptr<RecoverySlot> RecoverySlot::Claim(const std::string& folder) {
    if (folder.empty() || !MakePrivateFolder(folder)) return nullptr;
    // Each attempt builds a new name from the process id and the current time in nanoseconds; a
    // lock that fails either check closes its descriptor on continue.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto started = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        const std::string stem = (fs::path(folder) / (std::string(kSlotPrefix) + std::to_string(::getpid()) +
                                                      "-" + std::to_string(started.count())))
                                     .string();
        const std::string lockPath = stem + kRecoveryLockExtension;
        HeldLock lock = TryLockFile(lockPath);
        if (!lock.held()) continue;
        if (!LockIsOnFile(lock, lockPath)) continue;
        // Built with new because the constructor is private.
        return std::unique_ptr<RecoverySlot>(
            new RecoverySlot(stem + kRecoveryCaseExtension, lockPath, std::move(lock)));
    }
    return nullptr;
}

RecoverySlot::~RecoverySlot() {
    // The case file goes first, while the lock file still exists and is held. In the reverse
    // order, a scanner could create a fresh lock file, lock it and take the running program's
    // case.
    RemoveCase();
    RemoveQuietly(lockPath_);
}

FileWriteOutcome RecoverySlot::Write(std::string_view bytes) { return ReplacePrivateFileSafely(casePath_, bytes); }

void RecoverySlot::RemoveCase() { RemoveQuietly(casePath_); }

void OrphanedCase::Discard() {
    RemoveQuietly(path);
    RemoveQuietly(LockPathOf(path));
    // Released only after both files are gone, so that no other program can claim them in between.
    lock = HeldLock();
}

std::vector<OrphanedCase> ClaimOrphanedCases(const std::string& folder) {
    std::vector<OrphanedCase> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kSlotPrefix, 0) != 0) continue;
        const std::string path = it->path().string();
        if (EndsWith(name, kRecoveryLockExtension)) {
            // The lock of a program that is gone before it kept a case.
            if (!fs::exists(CasePathOf(path))) {
                // A held lock means the program still runs and has not yet written its case, so
                // the file is left alone.
                if (HeldLock lock = TryLockFile(path); lock.held()) RemoveQuietly(path);
            }
            continue;
        }
        if (!EndsWith(name, kRecoveryCaseExtension)) continue;
        const std::string lockPath = LockPathOf(path);
        HeldLock lock = TryLockFile(lockPath);
        if (!lock.held()) continue;  // its program still runs
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            // Gone meanwhile: another program claimed and settled it.
            RemoveQuietly(lockPath);
            continue;
        }
        found.push_back({path, status.st_mtime, std::move(lock)});
    }
    // Newest first by modification time, to the second.
    std::sort(found.begin(), found.end(),
              [](const OrphanedCase& a, const OrphanedCase& b) { return a.written > b.written; });
    return found;
}

}  // namespace qm
