// Replacing a file so that a failure can never cost the previous copy: a
// lawyer's case file must survive a full disk or a crash in the middle of a
// save.
#pragma once

#include <string>
#include <string_view>

namespace qm {

struct FileWriteOutcome {
    bool written = false;
    std::string failure;  // why not, for the user: the system's reason and the path
};

// Writes `bytes` to a new temporary file in the folder of `path`, flushes it
// to the disk and renames it over `path`. On any failure the temporary file
// is removed and whatever was at `path` stays as it was. A symbolic link at
// `path` keeps pointing to the replaced file. An existing file's permission
// bits are kept.
FileWriteOutcome ReplaceFileSafely(const std::string& path, std::string_view bytes);

// The same replacement without waiting for the disk after each file: readers
// still see the old file or the new one, never a part; for many files
// written in a row, followed by one FlushFileSystemToDisk.
FileWriteOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// ReplaceFileSafely for a file only its owner may read or write (mode 0600
// whatever the umask or the replaced file's mode): a case kept for the user
// alone.
FileWriteOutcome ReplacePrivateFileSafely(const std::string& path, std::string_view bytes);

// Waits until what was written to the file system holding `folder` is on
// the disk (best effort).
void FlushFileSystemToDisk(const std::string& folder);

}  // namespace qm
