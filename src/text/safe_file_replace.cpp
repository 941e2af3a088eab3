/*
 * Saves bytes by writing a hidden temporary file in the target's own folder and renaming it over
 * the target, so the old file stays until the new one is complete. The three public calls differ
 * only in whether they fsync the file and folder and whether the new mode is forced to 0600.
 * Errors are gathered into one errno, and the first failure skips every later step.
 * FlushFileSystemToDisk is the syncfs step for saves that did not wait for the disk.
 */
#include "text/safe_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qm {
namespace fs = std::filesystem;

namespace {

// Builds a message like "Cannot write /cases/a.qm: No space left on device".
FileWriteOutcome Failed(const std::string& what, const fs::path& path, int error) {
    return {false, what + " " + path.string() + ": " + std::strerror(error)};
}

// The file a save really replaces: the target of a symbolic link, so that
// the link is not turned into a plain file.
fs::path ResolvedTarget(const std::string& path) {
    std::error_code ec;
    fs::path target(path);
    // At most 40 links are followed, so a loop of links ends. A relative link is resolved against
    // the folder of the link itself.
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path link = fs::read_symlink(target, ec);
        if (ec) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

bool WriteAll(int fd, std::string_view bytes, int& error) {
    // write may take only part of the bytes, so the rest is written again; a call cut short by a
    // signal (EINTR) is retried.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    // Syncing the folder makes the rename itself last through a crash; an empty parent means the
    // current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename is already visible
    ::close(fd);
}

enum class Access { Inherited, OwnerOnly };

FileWriteOutcome ReplaceFile(const std::string& path, std::string_view bytes, bool waitForDisk,
                             Access access = Access::Inherited) {
    const fs::path target = ResolvedTarget(path);
    const fs::path folder = target.parent_path();
    // The temporary file sits beside the target so that rename stays within one file system.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Failed("Cannot create a file in the folder of", target, errno);
    const fs::path temporary(name.data());

    // mkstemp gives 0600; an existing file keeps its own mode, a new one gets
    // what the user's umask allows.
    struct stat existing {};
    mode_t mode;
    if (access == Access::OwnerOnly) {
        mode = 0600;
    } else if (::stat(target.c_str(), &existing) == 0) {
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        mode = existing.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set and then put back; with umask 022 a
        // new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    int error = 0;
    // The comma expression stores errno and yields false, so the chain stops at the first failure
    // with its reason.
    bool ok = ::fchmod(fd, mode) == 0 || (error = errno, false);
    ok = ok && WriteAll(fd, bytes, error);
    ok = ok && (!waitForDisk || ::fsync(fd) == 0 || (error = errno, false));
    // A failing close can report a delayed write error, so it counts as a failure unless an
    // earlier step already failed.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    ok = ok && (::rename(temporary.c_str(), target.c_str()) == 0 || (error = errno, false));
    if (!ok) {
        ::unlink(temporary.c_str());
        return Failed("Cannot write", target, error);
    }
    if (waitForDisk) SyncFolder(folder);
    return {true, {}};
}

}  // namespace

FileWriteOutcome ReplaceFileSafely(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, bytes, true);
}

FileWriteOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, bytes, false);
}

FileWriteOutcome ReplacePrivateFileSafely(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, bytes, true, Access::OwnerOnly);
}

void FlushFileSystemToDisk(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::syncfs(fd);
    ::close(fd);
}

}  // namespace qm
