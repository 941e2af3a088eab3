// Leaving the program: the confirmation and the removal of the temporary
// files the documents left in the data folder ("~*.tmp") and of
// "qmktemp.txt" left by earlier versions. Nothing else is ever removed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogs.h"

namespace qm {

inline constexpr const char* kExitQuestion =
    "You are about to exit the program\n\n"
    "Any new information that has not been saved will be lost!\n\n"
    "Are you sure you want to exit?";
inline constexpr const char* kExitTitle = "QUILLMARK 2004";

// Whether a file name is one the clean-up removes.
bool IsExitTemporaryFile(std::string_view fileName);

struct ExitCleanupOutcome {
    std::vector<std::string> removed;  // full paths
    std::vector<std::string> failed;   // full paths that could not be removed
};

// Removes "qmktemp.txt" and every "~*.tmp" from the data folder; a failure
// with one file does not stop the others.
ExitCleanupOutcome CleanUpDataFolder(const std::string& dataPath);

// The message telling the user which temporary files stayed behind.
std::string ExitCleanupFailureMessage(const ExitCleanupOutcome& outcome);

// The whole exit dialogue: true when the program may end. With the documents
// window shown the program ends without a question and without the clean-up.
// Otherwise the question (No by default); on Yes the clean-up runs, and files
// it could not remove are reported before the program ends.
bool ConfirmExit(Dialogs& dialogs, const std::string& dataPath, bool documentsWindowShown);

}  // namespace qm
