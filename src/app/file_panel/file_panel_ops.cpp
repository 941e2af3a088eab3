/*
 * Filesystem helpers behind the file panel: listing the client files and visible subfolders of a
 * folder, deciding which mounts count as user drives, finding the mount a folder lies on, and
 * deleting a selected file after a question. Listing goes through NamesIn with a filter and always
 * returns sorted names. Drive tests go through Contains, which matches whole path components.
 * Filesystem errors are passed as error codes, never thrown, and end up as names left out or as a
 * reported failure.
 */
#include "app/file_panel/file_panel_ops.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>


namespace qm {
namespace fs = std::filesystem;

namespace {

// Only ASCII letters are lowered; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        // For example "CASE.QMK" matches ".qmk".
        if (Lower(tail[i]) != Lower(end[i])) return false;
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view start) {
    // substr clamps to the text's length, so a text shorter than start never matches.
    return text.substr(0, start.size()) == start;
}

// Whether `folder` lies in `mount` (itself or below it).
bool Contains(std::string_view mount, std::string_view folder) {
    // The root needs its own rule, because the "/" test below would look past "/" itself.
    if (mount == "/") return StartsWith(folder, "/");
    // Whole components only: mount "/home" contains "/home" and "/home/a" but not "/homework"; the
    // index is in range because the prefix matched and folder is longer than mount.
    return folder == mount || (StartsWith(folder, mount) && folder[mount.size()] == '/');
}

template <typename Keep>
std::vector<std::string> NamesIn(const std::string& folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error while stepping ends the listing
    // with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (keep(*it, name)) names.push_back(name);
    }
    // Sorted by bytes, so upper-case names come before lower-case ones.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool IsClientFileName(std::string_view name) {
    return EndsWithIgnoringCase(name, ".dat") || EndsWithIgnoringCase(name, ".qmk");
}

std::vector<std::string> ClientFilesIn(const std::string& folder) {
    return NamesIn(folder, [](const fs::directory_entry& entry, const std::string& name) {
        std::error_code ec;
        // The name test comes first, so non-matching entries need no file-type check; an error
        // counts as not a regular file.
        return IsClientFileName(name) && entry.is_regular_file(ec);
    });
}

std::vector<std::string> SubfoldersOf(const std::string& folder) {
    return NamesIn(folder, [](const fs::directory_entry& entry, const std::string& name) {
        std::error_code ec;
        return !StartsWith(name, ".") && entry.is_directory(ec);
    });
}

bool IsUserDrive(std::string_view mountPoint, std::string_view type) {
    // The root is a user drive whatever its file system type.
    if (mountPoint == "/") return true;
    static constexpr std::array<std::string_view, 5> kSystemTrees = {"/proc", "/sys", "/dev", "/run",
                                                                     "/snap"};
    // "/run/media/usb" escapes the "/run" refusal but still faces the type check, while
    // "/run/user/1000" is refused.
    const bool removableUnderRun = StartsWith(mountPoint, "/run/media/");
    for (std::string_view tree : kSystemTrees) {
        if (Contains(tree, mountPoint) && !removableUnderRun) return false;
    }
    static constexpr std::array<std::string_view, 15> kPseudoTypes = {
        "proc",   "sysfs",      "tmpfs",  "devtmpfs", "devpts",  "cgroup",   "cgroup2", "securityfs",
        "debugfs", "tracefs", "pstore", "mqueue",   "squashfs", "autofs", "binfmt_misc"};
    // The type must equal one of the listed names exactly to be refused.
    return std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) == kPseudoTypes.end();
}

std::string DriveOfFolder(const std::string& folder, const std::vector<std::string>& drives) {
    // Starting from "/" means a drive replaces it only when longer; with drives "/home" and
    // "/home/x", folder "/home/x/docs" lies on "/home/x".
    std::string best = "/";
    for (const std::string& drive : drives) {
        if (Contains(drive, folder) && drive.size() > best.size()) best = drive;
    }
    return best;
}

DeleteStatus DeleteClientFile(Dialogs& dialogs, const std::string& folder,
                              const std::string& selectedName) {
    // Nothing is removed and no question is asked.
    if (selectedName.empty()) {
        dialogs.ShowMessage(kHighlightToDeleteMessage);
        return DeleteStatus::NothingSelected;
    }
    if (!dialogs.AskYesNo("Do you wish to delete the file... \n" + selectedName + "?",
                          kDeleteQuestionTitle, false)) {
        return DeleteStatus::Declined;
    }
    const fs::path path = fs::path(folder) / selectedName;
    std::error_code ec;
    // remove also returns false, with no error, for a file that no longer exists; that is reported
    // as a failure too, without error text.
    if (fs::remove(path, ec) && !ec) return DeleteStatus::Deleted;
    // Telling nothing would leave the user believing the file is gone.
    dialogs.ShowMessage("The file " + path.string() + " could not be deleted." +
                            (ec ? "\n\n" + ec.message() : std::string()),
                        kDeleteQuestionTitle, MessageIcon::Exclamation);
    return DeleteStatus::Failed;
}

}  // namespace qm
