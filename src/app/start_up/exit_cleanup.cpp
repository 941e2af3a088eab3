/*
 * Asks before the program ends and then removes the temporary files left in the data folder.
 * CleanUpDataFolder scans the folder once and sorts the matching plain files into two lists:
 * "qmktemp.txt" and the "~*.tmp" files. It removes the first list before the second. Each removal
 * records its path as removed or failed, and ConfirmExit turns the failed paths into one message.
 */
#include "app/start_up/exit_cleanup.h"

#include <filesystem>
#include <system_error>

namespace qm {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOldTemporaryFile = "qmktemp.txt";

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}
// Only A-Z are folded to lower case; every other byte, including non-ASCII letters, must match
// exactly.
bool EqualsIgnoringCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// fs::remove returns false without an error when the file is already gone, so that path lands in
// neither list.
void Remove(const fs::path& path, ExitCleanupOutcome& outcome) {
    std::error_code ec;
    if (fs::remove(path, ec) && !ec) {
        outcome.removed.push_back(path.string());
    } else if (ec) {
        outcome.failed.push_back(path.string());
    }
}

}  // namespace

bool IsExitTemporaryFile(std::string_view name) {
    // The data folder may come from Windows, where names ignore letter case.
    if (EqualsIgnoringCaseAscii(name, kOldTemporaryFile)) return true;
    // The five-character minimum keeps the "~" and the ".tmp" from sharing characters: "~.tmp"
    // matches, "~tmp" does not.
    if (name.size() < 5 || !StartsWith(name, "~")) return false;
    return EqualsIgnoringCaseAscii(name.substr(name.size() - 4), ".tmp");
}

ExitCleanupOutcome CleanUpDataFolder(const std::string& dataPath) {
    ExitCleanupOutcome outcome;
    std::error_code ec;
    std::vector<fs::path> old;
    std::vector<fs::path> temporary;
    // A folder that cannot be opened, or an error while stepping through it, ends the scan
    // quietly; files already listed are still removed.
    for (fs::directory_iterator it(dataPath, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Only plain files: a folder or link named like one is left alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (!IsExitTemporaryFile(name)) continue;
        (EqualsIgnoringCaseAscii(name, kOldTemporaryFile) ? old : temporary).push_back(it->path());
    }
    // "qmktemp.txt" first, then the documents' files.
    for (const fs::path& path : old) Remove(path, outcome);
    for (const fs::path& path : temporary) Remove(path, outcome);
    return outcome;
}

std::string ExitCleanupFailureMessage(const ExitCleanupOutcome& outcome) {
    std::string text = "These temporary files could not be removed from the data folder:\n";
    for (const std::string& path : outcome.failed) text += "\n" + path;
    return text;
}

bool ConfirmExit(Dialogs& dialogs, const std::string& dataPath, bool documentsWindowShown) {
    if (documentsWindowShown) return true;
    // Answering No, the default, returns false and removes nothing.
    if (!dialogs.AskYesNo(kExitQuestion, kExitTitle, false, MessageIcon::Critical)) return false;
    const ExitCleanupOutcome cleanup = CleanUpDataFolder(dataPath);
    if (!cleanup.failed.empty()) {
        dialogs.ShowMessage(ExitCleanupFailureMessage(cleanup), kExitTitle, MessageIcon::Exclamation);
    }
    return true;
}

}  // namespace qm
