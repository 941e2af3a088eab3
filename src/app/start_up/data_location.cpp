/*
 * Finds the data folder at start. The folder's path is kept as the first line of a file in the
 * configuration folder. When that file gives a path, the session uses it at once. Otherwise the
 * user is asked for the folder, and the answer is saved to that file before the session switches
 * to it.
 */
#include "app/start_up/data_location.h"

#include <filesystem>
#include <system_error>

#include "text/fixed_columns.h"
#include "text/cp1252.h"
#include "text/data_folder.h"
#include "text/safe_file_replace.h"
#include "app/session/session.h"

namespace qm {
std::string NetworkPathFile(const std::string& configFolder) {
    return JoinDataPath(configFolder, kNetworkPathFileName);
}

std::string ReadNetworkPath(const std::string& configFolder) {
    const std::optional<std::string> bytes = ReadFileBytes(NetworkPathFile(configFolder));
    if (!bytes) return {};
    const std::vector<std::string> lines = SplitLines(*bytes);
    if (lines.empty()) return {};
    // Only the first line counts, trimmed of blanks. An empty first line reads as no path at all.
    return std::string(TrimBlanks(lines.front()));
}

bool WriteNetworkPath(const std::string& configFolder, const std::string& folder) {
    std::error_code ignored;
    // Creates the configuration folder if needed; a failure here shows up as the write below
    // failing.
    std::filesystem::create_directories(configFolder, ignored);
    // The path is stored converted to code page 1252 and ended with CR LF.
    return ReplaceFileSafely(NetworkPathFile(configFolder), Utf8ToCp1252(folder) + "\r\n").written;
}

DataLocationResult LocateDataFiles(Session& session, Dialogs& dialogs,
                                   const std::string& configFolder) {
    const std::string remembered = ReadNetworkPath(configFolder);
    if (!remembered.empty()) {
        std::error_code ignored;
        // Removes qmktemp.txt from the current data folder before the session switches to the
        // remembered one; a failed removal is ignored.
        std::filesystem::remove(JoinDataPath(session.dataPath, "qmktemp.txt"), ignored);
        session.dataPath = remembered;
        return DataLocationResult::TakenFromPathFile;
    }

    // Answering No adds only a message; the folder is asked for either way.
    if (!dialogs.AskYesNo(kNetworkQuestion, kNetworkQuestionTitle)) {
        dialogs.ShowMessage(kReestablishingPathMessage);
    }
    // Offers the session's current data folder as the proposed answer.
    const std::string answer = std::string(TrimBlanks(dialogs.AskText(kDataFolderPrompt, {}, session.dataPath)));
    if (answer.empty()) {
        dialogs.ShowMessage(kCriticalFilesMissingMessage);
        return DataLocationResult::NotAnswered;
    }
    // The session keeps its old folder when the path cannot be saved, so the same question comes
    // again at the next start.
    if (!WriteNetworkPath(configFolder, answer)) {
        dialogs.ShowMessage(kCriticalFileNotSavedMessage);
        return DataLocationResult::NotSaved;
    }
    session.dataPath = answer;
    return DataLocationResult::Answered;
}

}  // namespace qm
