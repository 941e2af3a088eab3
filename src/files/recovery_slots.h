// Where running programs keep their unsaved cases, one slot each, in the
// user's own state folder (never the shared data folder): "case-PID-TIME.unsaved"
// with its lock file "case-PID-TIME.lock". A program holds the lock of its
// slot for as long as it runs; the system releases it when the program ends
// in any way, a kill or a crash included. A case file whose lock can be taken
// therefore belongs to a program that is gone; one whose lock is held belongs
// to a program still running and is never touched. Process ids come back
// after a restart, hence the start time in the name.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/safe_file_replace.h"

namespace qm {

inline constexpr const char* kRecoveryCaseExtension = ".unsaved";
inline constexpr const char* kRecoveryLockExtension = ".lock";

// An exclusive lock on a file, held until destroyed. The descriptor is not
// inherited by programs started meanwhile (a word processor must not keep a
// dead program's case locked).
class HeldLock {
public:
    HeldLock() = default;
    explicit HeldLock(int fd) : fd_(fd) {}
    HeldLock(HeldLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    HeldLock& operator=(HeldLock&& other) noexcept;
    ~HeldLock();
    bool held() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// Opens (creating) `path` and takes its lock without waiting; an empty lock
// when another process holds it or the file cannot be opened.
HeldLock TryLockFile(const std::string& path);

// This program's slot. Claimed at start, before any case is written.
class RecoverySlot {
public:
    // Nullptr when the folder cannot be made the user's own or the lock
    // cannot be taken: the program then runs without keeping its case.
    static std::unique_ptr<RecoverySlot> Claim(const std::string& folder);
    // A normal end: the case file and the lock file go.
    ~RecoverySlot();

    // Replaces the slot's case file whole (mode 0600).
    FileWriteOutcome Write(std::string_view bytes);
    void RemoveCase();
    const std::string& casePath() const { return casePath_; }
    const std::string& lockPath() const { return lockPath_; }

private:
    RecoverySlot(std::string casePath, std::string lockPath, HeldLock lock);

    std::string casePath_;
    std::string lockPath_;
    HeldLock lock_;
};

// The case file of a program that is gone, claimed by this program (its lock
// held) so that no other program starting at the same time offers it too.
struct OrphanedCase {
    std::string path;
    std::time_t written = 0;  // when it was last written
    HeldLock lock;

    // Removes the case file and its lock file.
    void Discard();
};

// The case files in `folder` whose programs are gone, newest first.
std::vector<OrphanedCase> ClaimOrphanedCases(const std::string& folder);

}  // namespace qm
