// Finding the data folder again when a table could not be read: the network
// path file in the user's configuration folder, or the user's answer, which
// that file then remembers.
#pragma once

#include <string>

#include "dialogs/dialogs.h"
#include "app/session/session.h"

namespace qm {

inline constexpr const char* kNetworkPathFileName = "wqmknet04.dat";

inline constexpr const char* kNetworkQuestion = "ARE YOU ON A NETWORK?";
inline constexpr const char* kNetworkQuestionTitle = "Configuration";
inline constexpr const char* kReestablishingPathMessage =
    "There is a problem finding critical data files. This could be due to other software running "
    "simultaneously.  Attempting to re-establish program file path...";
inline constexpr const char* kDataFolderPrompt =
    "Enter the path to the Quillmark below.\n\n"
    "Example:\n"
    "If the wqmk04.EXE and other files are found at\n"
    "F:\\PUBLIC\\WINAPPS\\wqmk04\n"
    " then enter F:\\PUBLIC\\WINAPPS\\wqmk04 below.\n\n";
inline constexpr const char* kCriticalFilesMissingMessage =
    "Unable to find critical files.\n"
    "Please exit the program and reinstall the Quillmark.  Click the 'ABOUT' button on the main "
    "screen to contact us if this problem continues.";
inline constexpr const char* kCriticalFileNotSavedMessage = "Unable to save a critical file!";

// The network path file's full path in the configuration folder.
std::string NetworkPathFile(const std::string& configFolder);

// The first line of the network path file, trimmed; empty when the file
// cannot be read or its first line is blank.
std::string ReadNetworkPath(const std::string& configFolder);

// Replaces the network path file with one line; false when it cannot be
// written (the configuration folder is created when missing).
bool WriteNetworkPath(const std::string& configFolder, const std::string& folder);

enum class DataLocationResult {
    TakenFromPathFile,  // the path file named the folder; nothing was asked
    Answered,           // the user named the folder; the path file remembers it
    NotAnswered,        // cancelled or empty: the folder is unchanged
    NotSaved,           // the path file could not be written: the folder is unchanged
};

// The data-location recovery: sets session.dataPath, or leaves it as it was.
DataLocationResult LocateDataFiles(Session& session, Dialogs& dialogs,
                                   const std::string& configFolder);

}  // namespace qm
